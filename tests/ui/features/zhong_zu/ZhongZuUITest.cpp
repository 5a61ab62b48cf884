/*
 * Plays the race screen against a server that either runs or is switched off through ServerRuns,
 * in which case DeliverStatus supplies the chief, the cooldown and the populations. Requests pile
 * up until TakeRequests empties them, so a test discards those of opening before it counts those
 * of a click.
 */
#include "ui/features/zhong_zu/ZhongZuUI.h"

#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using ZhongZuUITest = ScreenTest;

namespace
{

// The last challenge is placed 600 seconds back plus cooldownLeft milliseconds, so that much of
// the ten minutes remains. With 1000 the challenge was 599 seconds ago; the default of 0 means the
// wait has just ended.
void DeliverStatus(const std::string& chief, std::int64_t cooldownLeft = 0)
{
    Deliver(Answer<LocationZhongZuResponseModel>([&](auto& status) {
        status.ZuZhang = chief;
        status.RequestTiaoZhanTimestamp = Utility::GetTimestamp() - 600'000 + cooldownLeft;
        status.Populations[2] = 77;
    }));
}

}

TEST_F(ZhongZuUITest, ShowsTheChiefAndTheRacesOnceTheStatusIsThere)
{
    SignInLateGame();
    // No status may arrive by itself, or the waiting state could not be seen.
    ServerRuns = false;
    Open<ZhongZuUI>();
    EXPECT_FALSE(Shows("ButtonTiaoZhan") || Shows("TextZuZhang") || Shows("ZhongZuItem"));
    Shot("ZhongZuUI-waiting");

    DeliverStatus("");
    Settle();
    EXPECT_EQ(TextOf("TextZuZhang"), "暂无族长");
    EXPECT_EQ(TextOf("PanelTwoTextAndButton/TextCount", 0), "0");
    EXPECT_EQ(TextOf("PanelTwoTextAndButton/TextCount", 1), "77");
    EXPECT_EQ(TextOf("TextDiDui", 1), "敌对种族：人族，羽族");
    EXPECT_EQ(TextOf("PanelFillTwoText/TextBuffer", 1), "种族加成：攻击，暴击，加成12%");
    EXPECT_EQ(CountOf("ButtonAction"), 7);

    DeliverStatus("云游子");
    Settle();
    EXPECT_FALSE(Shows("ButtonTiaoZhan"));
}

TEST_F(ZhongZuUITest, AMissingChiefIsNamedSoForTheRestOfTheScreensLife)
{
    // The player bears the very text that is shown for an absent chief. The button hides because
    // the shown chief and the player share a name, even after a redraw without a new status.
    SignInLateGame([](Player& player) { player.Name = "暂无族长"; });
    ServerRuns = false;
    Open<ZhongZuUI>();
    DeliverStatus("");
    Settle();
    // A duel's answer only redraws this screen.
    Deliver(Answer<BattleResponseModel>([](auto& battle) { battle.BattleType = BattleResultType::BiShi; }));
    Settle();
    EXPECT_EQ(TextOf("TextZuZhang"), "暂无族长");
    EXPECT_FALSE(Shows("ButtonTiaoZhan")) << "nobody challenges the chief of that name";
}

TEST_F(ZhongZuUITest, TheFirstRaceIsFreeAndTheChiefWaitsOneLevelMore)
{
    SignInEarlyGame([](Player& player) { player.Level = 301; });
    Open<ZhongZuUI>();
    EXPECT_EQ(TextOf("PanelQieHuan/TextBuffer"), "无种族");
    Click("ButtonAction", 1);
    Click("ButtonYes");
    EXPECT_EQ(TextOf("PanelQieHuan/TextBuffer"), "魔族");
    EXPECT_FALSE(Shows("ButtonAction") || Shows("ButtonTiaoZhan"));
}

TEST_F(ZhongZuUITest, AChallengeWaitsForTheCooldownAndIsLimitedToFiveADay)
{
    SignInLateGame([](Player& player) { player.ZhongZu.TiaoZhanCount = 5; });
    Open<ZhongZuUI>();
    TakeRequests();
    ServerRuns = false;
    // With 1000 milliseconds left the click is refused by the cooldown popup; with 999 no whole
    // second remains and request 63 goes out. Five challenges are already used up, yet the daily
    // limit speaks only once IsTestGroup is off.
    for (const int cooldownLeft : {1000, 999})
    {
        DeliverStatus("{0}", cooldownLeft);
        Click("ButtonTiaoZhan");
    }
    Global::GetPlayer().IsTestGroup = false;
    Click("ButtonTiaoZhan");
    EXPECT_THAT(TakeRequests(), ElementsAre("63"));
    EXPECT_THAT(TakePopups(), ElementsAre("族长刚被挑战过，稍后再来", "当日挑战机会已用完，道友请百年后继续"));
}

TEST_F(ZhongZuUITest, ALostChallengeCountsAndStartsTheCooldown)
{
    SignInLateGame([](Player& player) {
        // Stripped of both, the player loses the challenge.
        player.DaoHang.Count = 0;
        player.ZhuangBei.Items.clear();
    });
    Open<ZhongZuUI>();
    Click("ButtonTiaoZhan");
    EXPECT_EQ(TextOf("ButtonTiaoZhan/Text"), "00:10:00");
    EXPECT_EQ(Global::GetPlayer().ZhongZu.TiaoZhanCount, 1);
    Wait(11s);
    Click("ButtonClose");
    Click("ButtonYes");
    TakeRequests();
    // Some 589 of the 600 seconds are still to run, so this click sends nothing.
    Click("ButtonTiaoZhan");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(ZhongZuUITest, ADeclinedChallengeSaysWhy)
{
    SignInLateGame();
    Open<ZhongZuUI>();
    // Four answers lead to three popups, so one of these types passes in silence.
    for (const int type : {0, 1, 2, 6})
        Deliver(Answer<BattleResponseModel>(
            [type](auto& battle) { battle.BattleType = static_cast<BattleResultType>(type); }));
    Settle();
    EXPECT_THAT(TakePopups(), ElementsAre("族长刚被挑战过，请稍后尝试挑战", "当日挑战次数已用完，请道友百年后再来",
                                          "族长已经飞升，请稍后再尝试挑战"));
    EXPECT_EQ(TextOf("TextZuZhang"), "暂无族长");
    EXPECT_FALSE(Shows("BattleRecord"));
}

}
