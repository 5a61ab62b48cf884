/*
 * Checks which node a script's path finds on a live screen. A path may leave out boxes between its
 * parts, but must name whole nodes in their order: "Shop/PanelChangeZhongZu/TextCost" skips three
 * boxes, while "Ming/ButtonAuto" and "ButtonAuto/MingGe/Text" find nothing.
 */
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using NodePathTest = ScreenTest;

TEST_F(NodePathTest, APathLeadsToTheNodeThatItsScreenMeans)
{
    const struct
    {
        std::string Screen;
        // Null if the page itself is searched; otherwise the control that brings up the dialog.
        const char* Click;
        const char* Path;
        // The full path of the first match, or "(none)" if there must be no match.
        const char* Node;
    } cases[] = {
        {"SettingUI", nullptr, "PanelChangePassword2/PanelPassowrd/InputFieldPassword",
         "Settings/PanelChangePassword2/PanelPassowrd/InputFieldPassword"},
        {"SettingUI", nullptr, "Settings/InputFieldUserName",
         "Settings/PanelChangeUserName/PanelUserName/InputFieldUserName"},
        {"ShopUI", nullptr, "Shop/PanelChangeZhongZu/TextCost",
         "Shop/PanelGongDeShop/Viewport/Content/PanelChangeZhongZu/TextCost"},
        {"MingGeUI", nullptr, "MingGe/ButtonAuto/Text", "MingGe/ButtonAuto/Text"},
        {"MingGeUI", nullptr, "Ming/ButtonAuto", "(none)"},
        {"MingGeUI", nullptr, "ButtonAuto/MingGe/Text", "(none)"},
        {"MingHunUI", nullptr, "TextName", "MingHun/TextName"},
        {"MingHunUI", "MingHunItem", "TextMessage", "MingHunItemDialog/TextMessage"},
        {"QiDaoUI", "ButtonTiaoZhan", "TextBattleLog", "BattleRecord/LogView/Image/TextBattleLog"},
    };
    for (const auto& one : cases)
    {
        // Signs in anew for each case, so that a dialog opened by the last one cannot supply the
        // match.
        SignInLateGame();
        Open("Vantrel.Client.UI." + one.Screen);
        if (one.Click)
            Click(one.Click);
        const auto nodes = Pilot::FindNodes(one.Path);
        EXPECT_EQ(nodes.empty() ? "(none)" : nodes.front().Path, one.Node) << one.Path;
    }
}

}
