#include "client/queues/PopupMessageManager.h"
#include "host/hotfix/Hotfix.h"
#include "host/ui/AppSetting.h"
#include "tests/support/ScreenTest.h"

#include <set>

namespace Vantrel::Client::UI
{

using namespace Testing;

namespace
{

/// How a screen that is no page, and no row of one, comes up: the page to open, and what to click there.
struct Route
{
    std::string Page;
    std::vector<std::string> Clicks;
};

const Route Routes[] = {
    {"MainUI", {"ButtonUpgrade"}},  {"MingHunUI", {"MingHunItem"}}, {"XiangXingUI", {"ButtonInfo"}},
    {"DaoNianUI", {"DaoNianItem"}}, {"ShiDaoUI", {"ButtonSuiJi"}},
};

}

/// Opens every page of the template table, which brings its rows along, and follows the routes to the rest.
class EveryScreenTest : public ScreenTest
{
protected:
    void OpenEveryPage(const std::string& stage, const std::function<void()>& signIn)
    {
        signIn();
        Inspect("MainUI-" + stage);
        for (const std::string& typeName : GetPages())
        {
            Open(typeName);
            Inspect(Split(typeName, ".").back() + '-' + stage);
            EXPECT_NO_THROW(Click("ButtonReturn")) << typeName;
        }
    }

    void Inspect(const std::string& name)
    {
        SCOPED_TRACE(name);
        for (const Pilot::NodeInfo& node : Pilot::GetNodes())
        {
            seenNames.insert(Split(node.Path, "/").back());
            EXPECT_THAT(node.Text, testing::Not(testing::ContainsRegex("\\{[0-9]\\}"))) << node.Path;
        }
        // A layout that does not settle warns only when it is drawn.
        Pilot::Draw();
        Shot(name);
        EXPECT_THAT(TakeLog(), IsEmpty());
    }

    std::set<std::string> seenNames;
};

TEST_F(EveryScreenTest, OpensForANewPlayer)
{
    OpenEveryPage("early", [this] { SignInEarlyGame(); });
}

TEST_F(EveryScreenTest, OpensLateInTheGameAndNoneIsLeftOut)
{
    Inspect("LoginUI");
    OpenEveryPage("late", [this] { SignInLateGame(); });
    for (const auto& [page, clicks] : Routes)
    {
        SignInLateGame();
        Open("Vantrel.Client.UI." + page);
        for (const std::string& click : clicks)
            Click(click);
        Inspect(page + '-' + Replace(Join(clicks, "-"), "/", "-"));
    }
    BaseUI::DisplayMessageResult("战斗胜利", "Exp:30|DaoHang:80000|DaoXin:-3");
    PopupMessageManager::AddWarning("当前修为不足，请潜心修炼");
    Settle();
    Inspect("RewardsDialogUI");

    for (const auto& [typeName, path] : Game::AppSetting.TemplatesPath)
    {
        EXPECT_TRUE(Game::CreateInstace<IUI>(typeName)) << typeName << " is not registered";
        EXPECT_TRUE(seenNames.contains(Split(path, "/").back())) << typeName << " never came up";
    }
}

}
