/*
 * Checks the lands listed for a race, the layers that reputation opens, the challenge of a boss
 * and the guarding of a land. Answers delivered by the tests change the reputation or the
 * challenge level, and the open screen has to follow without being opened again. Where a button
 * must stay locked, the server is stopped so that no answer frees it early.
 */
#include "ui/features/jin_di/JinDiUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using JinDiUITest = ScreenTest;

TEST_F(JinDiUITest, ListsTheOpenLandsOfARaceAndOneMore)
{
    SignInLateGame();
    Open<JinDiUI>();
    EXPECT_EQ(PlainTextOf("JinDi/TextBuff"), "尊敬(10500)");
    EXPECT_EQ(TextOf("JinDi/TextCount"), "300/700");
    EXPECT_EQ(CountOf("JinDiItem"), 5);
    EXPECT_EQ(CountOf("HideItem"), 1);
    EXPECT_EQ(CountOf("ButtonBoss"), 2);
    EXPECT_EQ(TextOf("TextHuoDe"), "当前禁地已经挑战完成");
    EXPECT_EQ(TextOf("TextSunShi", 2), "当前禁地：悟道扫荡耗时-0.64%，道果几率+6.4%");
    EXPECT_THAT(TextOf("TextHuoDe", 2), HasSubstr("下一禁地：悟道扫荡耗时-0.65%，道果几率+6.5%\r\n下一Boss：道行"));

    // A first challenge of land 4 raises the sum from 300 to 350.
    Deliver(ResponseType::TiaoZhanJinDi, {.Id = 4, .ValueInt32 = 1});
    Settle();
    EXPECT_EQ(TextOf("JinDi/TextCount"), "350/700") << "a land counts from its first challenge";

    // Switches to a hostile race, for which a single land and no boss button is shown.
    Click("ButtonAction (1)");
    EXPECT_EQ(PlainTextOf("JinDi/TextBuff"), "仇恨(-9000)");
    EXPECT_EQ(CountOf("JinDiItem"), 1);
    EXPECT_FALSE(Shows("ButtonBoss"));
    Shot("JinDiUI-hostile");
}

TEST_F(JinDiUITest, EveryThirtyPointsOfReputationOpenALayerAtOnce)
{
    SignInLateGame([](Player& player) { player.ShengWang.Items[0]->ShengWang = 0; });
    Open<JinDiUI>();
    // The own race grants 4500, and the fourth land needs 9030.
    for (const auto& [earned, count] : {std::pair{4529, "(none)"}, {4530, "0/1"}, {4559, "0/1"}, {4560, "0/2"}})
    {
        // 4500 + 4529 = 9029 is one short, so no count is shown. 4530 reaches 9030 and opens the
        // first layer, 4559 is still 29 above it, and 4560 completes the thirty for the second.
        Deliver(ResponseType::ShengWang, {.Id = 1, .ValueInt32 = 0, .ValueInt64 = earned});
        Settle();
        EXPECT_EQ(TextOf("JinDiItem/TextCount", 3), count) << earned;
    }
}

TEST_F(JinDiUITest, TheLayersOfTheNextLocationCannotBeChallenged)
{
    SignInLateGame([](Player& player) {
        player.Level = 400;
        player.LunHui = {};
        // At 98 one more layer can be challenged. The answer below raises it to 99, after which
        // the button goes while the text still names the next boss.
        player.JinDi.Items[0]->TiaoZhanLevel = 98;
    });
    Open<JinDiUI>();
    EXPECT_TRUE(Shows("ButtonBoss"));
    Deliver(ResponseType::TiaoZhanJinDi, {.Id = 1, .ValueInt32 = 99});
    Settle();
    EXPECT_FALSE(Shows("ButtonBoss"));
    EXPECT_THAT(TextOf("TextHuoDe"), HasSubstr("下一Boss"));
}

TEST_F(JinDiUITest, AChallengeLocksItsButtonUntilABattleComes)
{
    SignInLateGame();
    Open<JinDiUI>();
    ServerRuns = false;
    Click("ButtonBoss");
    // Click throws on a button that can't be pressed, which is how the lock shows. Only the
    // delivered battle releases it.
    EXPECT_ANY_THROW(Click("ButtonBoss"));
    Deliver(BattleResponseModel());
    Settle();
    EXPECT_NO_THROW(Click("ButtonBoss"));
}

TEST_F(JinDiUITest, GuardingTakesTenSecondsARepeatAndIsRefusedMeanwhileAndAfterwards)
{
    SignInLateGame();
    Open<JinDiUI>();
    Click("ButtonShouHu");
    EXPECT_EQ(TextOf("ButtonShouHu/Text"), "00:00:29");
    // Taken between the two clicks, so that the empty list at the end covers both refusals.
    TakeRequests();
    Click("ButtonShouHu");

    // Ends the guarding early. The wait lets the label change back, and the next click then meets
    // the daily limit instead of the running task.
    Deliver(ResponseType::ShouHuJinDiStatus, {.Id = 0});
    Wait(2s);
    EXPECT_EQ(TextOf("ButtonShouHu/Text"), "守护");
    Click("ButtonShouHu");
    EXPECT_THAT(TakePopups(), ElementsAre("正在守护禁地", "今日已守护禁地，请明日再进行尝试"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

}
