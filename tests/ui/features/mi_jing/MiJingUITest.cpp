/*
 * Checks the screen behind MiJingUI against accounts whose state is arranged before the screen
 * opens. Later changes arrive through Deliver or through clicks, and Settle or Wait lets the
 * screen catch up before a text is read. The time-based cases clear ServerRuns first and then set
 * the timestamps themselves.
 */
#include "ui/features/mi_jing/MiJingUI.h"

#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using MiJingUITest = ScreenTest;

TEST_F(MiJingUITest, ShowsTheChallengedLandsAndTheirBonus)
{
    SignInLateGame([](Player& player) { player.JinDi.Items[1]->TiaoZhanLevel = 0; });
    Open<MiJingUI>();
    EXPECT_EQ(TextOf("TextJinDi"), "时间-1.99% | 幸运+19.9%");
    EXPECT_EQ(CountOf("MiJingItem"), 3);
    EXPECT_EQ(TextOf("MiJingItem/TextName", 2), "羽族-栖霞林");
    EXPECT_EQ(TextOf("MiJingItem/TextCount", 2), "35/70");
    EXPECT_FALSE(Shows("ButtonMiXiu"));

    Deliver(ResponseType::ShengWang, {.Id = 3, .ValueInt32 = 0, .ValueInt64 = 1230});
    Settle();
    EXPECT_EQ(TextOf("MiJingItem/TextCount", 2), "35/71");
}

TEST_F(MiJingUITest, TheClockRunsToItsCapWhileTheYearsStay)
{
    SignInLateGame();
    Open<MiJingUI>();
    // A year takes 864 seconds, so twelve hours are 50.
    EXPECT_EQ(TextOf("TextTime"), "10/50 (02:35:00)");
    EXPECT_THAT(TextOf("TextDescription"), HasSubstr("50年"));

    ServerRuns = false;
    // The 9,300 seconds already held (02:35:00) and the 33,897 elapsed make 43,197, three short of
    // the twelve-hour cap. The year count still reads 10, as whole years of the held time alone:
    // 9,300 / 864.
    Deliver(ResponseType::MiJingStatus, {.ValueInt32 = 9'300'000, .ValueInt64 = Utility::GetTimestamp() - 33'897'000});
    Settle();
    EXPECT_EQ(TextOf("ButtonBiGuan/Text"), "中止");
    EXPECT_EQ(TextOf("TextTime"), "10/50 (11:59:57)");
    Wait(1500ms);
    EXPECT_EQ(TextOf("TextTime"), "10/50 (11:59:58)");
    Wait(5s);
    EXPECT_EQ(TextOf("TextTime"), "10/50 (12:00:00)");
}

TEST_F(MiJingUITest, SecretPracticeWaitsForItsWholeCooldown)
{
    SignInLateGame([](Player& player) { player.Level = 750; });
    Open<MiJingUI>();
    Click("ButtonMiXiu");
    EXPECT_EQ(TextOf("ButtonMiXiu/Text"), "00:04:59");
    Shot("MiJingUI-practising");
    TakeRequests();
    TakePopups();

    ServerRuns = false;
    // The cooldown is 300 seconds. At 235,000 ms 65 remain, shown as 00:01:05; at exactly 300,000
    // the click is still refused with 00:00:00, and one millisecond later it goes through.
    for (const int elapsed : {235'000, 300'000, 300'001})
    {
        Global::GetPlayer().AutoUpgradeTimestamp = Utility::GetTimestamp() - elapsed;
        Click("ButtonMiXiu");
    }
    EXPECT_THAT(TakePopups(), ElementsAre("正在秘修中，请00:01:05后再尝试秘修", "正在秘修中，请00:00:00后再尝试秘修"));
    EXPECT_THAT(TakeRequests(), ElementsAre("53 Id=20"));
}

}
