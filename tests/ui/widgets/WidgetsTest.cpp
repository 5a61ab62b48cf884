/*
 * Tests the small widgets that other screens build on, without signing a player in. `Show` puts
 * one widget on the canvas with a packaged control as its scene object, while the popups and the
 * rewards dialog are reached through their static entry points. Time passes only by `Frame` and
 * `Wait`, which the tests of the bar and the popups rely on.
 */
#include "client/queues/PopupMessageManager.h"
#include "engine/scene/Template.h"
#include "tests/support/ScreenTest.h"
#include "ui/widgets/NumberSelectorUI.h"
#include "ui/widgets/ProgressBarUI.h"
#include "ui/widgets/RewardsDialogUI.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class WidgetsTest : public ScreenTest
{
protected:
    /// A widget alone on the canvas, on a control of the kit.
    template <typename Widget>
    std::shared_ptr<Widget> Show(const std::string& control)
    {
        const auto widget = std::make_shared<Widget>();
        widget->SetSceneObject(Engine::Template::LoadPackaged("Vantrel/Kit/" + control).Instantiate());
        UIManagerAdaptor::Show(widget);
        return widget;
    }
};

TEST_F(WidgetsTest, TheNumberSelectorKeepsItsRange)
{
    const auto selector = Show<NumberSelectorUI>("NumberSelector");
    std::vector<int> changes;
    selector->SetRange(1, 10);
    selector->NumberChanged = [&] { changes.push_back(selector->GetValue()); };

    Click("ButtonDecrease");
    Click("ButtonIncrease");
    for (const char* typed : {"0", "", "7", "9999999999"})
        Type("InputField", typed);
    Click("ButtonIncrease");
    // Every input reports, even one that leaves the value alone: a decrease at 1 gives 1, the
    // increase 2, "0" and the empty text 1, then 7. 9999999999 does not fit an int and still ends
    // at 10, where the last increase stays.
    EXPECT_THAT(changes, ElementsAre(1, 2, 1, 1, 7, 10, 10));
}

TEST_F(WidgetsTest, TheProgressBarShowsTheTimeLeftInItsLargestUnit)
{
    const auto bar = Show<ProgressBarUI>("TaskBar");
    // Tenths are cut, not rounded, so 9,590 ms shows 9.5. Hours run on past a day: 93,789 seconds
    // are 26 hours, 3 minutes and 9 seconds.
    const std::pair<std::int64_t, const char*> cases[] = {
        {9'590, "9.5"}, {12'000, "12.0"}, {90'000, "01:30"}, {3'600'000, "01:00:00"}, {93'789'000, "26:03:09"}};
    for (const auto& [milliseconds, text] : cases)
    {
        bar->Initialize(0, milliseconds, false);
        Frame();
        EXPECT_EQ(TextOf("TextTime"), text);
    }
}

TEST_F(WidgetsTest, ALongTaskRunsToItsEndAndFinishesOnce)
{
    // At thirty days a float no longer notices a frame.
    constexpr std::int64_t Month = 30LL * 24 * 3600 * 1000;
    const auto bar = Show<ProgressBarUI>("TaskBar");
    int finishes = 0;
    bar->OnFinished = [&] { ++finishes; };
    // Half a second is left of 720 hours. A float near 2,592,000,000 moves in steps of 256, so
    // adding a frame of some 16 ms would leave it unchanged and the task would never end.
    bar->Initialize(Month - 500, Month, true);
    Frame();
    EXPECT_EQ(TextOf("TextTime"), "0.5/720:00:00");
    Wait(1s);
    EXPECT_FALSE(Shows("ImageBg"));
    EXPECT_EQ(finishes, 1);
}

TEST_F(WidgetsTest, PopupsFloatForTwoSeconds)
{
    PopupMessageManager::AddWarning("不足");
    PopupMessageManager::AddMessage("铸造", "");
    // 1.9 seconds is just short of the limit, and the 300 ms below go just past it.
    Wait(1900ms);
    EXPECT_EQ(TextOf("PopupMessage/Text"), "铸造");
    EXPECT_THAT(Pilot::GetNodes(), Contains(testing::Field(&Pilot::NodeInfo::Text, "<color=#FF0000>不足</color>")));
    Wait(300ms);
    EXPECT_FALSE(Shows("PopupMessage"));
}

TEST_F(WidgetsTest, ARewardTextBecomesOneColouredLineForEachGain)
{
    // Text without any gain comes back as it is, while zero gains and malformed parts give no
    // line. The DaoHang values fit 200 to a day and 365 days to a year: 80000 is 400 days, or one
    // year and 35 days.
    const std::pair<const char*, const char*> cases[] = {
        {"挑战成功", "挑战成功"},
        {"Exp:30|DaoHang:0|3:5|x|DaoXin:many|",
         "修为<color=#66FF66> +30分钟</color>\r\n仙缘<color=#66FF66> +5点</color>\r\n"},
        {"DaoXin:-3|", "道心<color=#FF0000> -3点</color>\r\n"},
        {"DaoHang:600|DaoHang:80000", "道行<color=#66FF66> +3天</color>\r\n道行<color=#66FF66> +1年35天</color>\r\n"},
    };
    for (const auto& [rewards, shown] : cases)
        EXPECT_EQ(RewardsDialogUI::DisplayRewards(rewards), shown);

    BaseUI::DisplayMessageResult("奖励", "Gold:1|");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("RewardsDialogUI.start() Unknown resource Gold")));
    Click("ButtonMask");
    EXPECT_FALSE(Shows("RewardsDialog"));
}

}
