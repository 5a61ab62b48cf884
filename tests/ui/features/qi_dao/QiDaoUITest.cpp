/*
 * Covers the crafter and furnace titles of QiDaoUI, the confirmations for training and furnace
 * upgrades, the list of lands with their spirits, the sweep and the replay of a battle. Sweeps are
 * started either by a click or by a delivered SaoDangQiLing answer, which carries the land and the
 * start time. The row's texts are then derived from the time that has passed since that start, so
 * these cases move time with Wait.
 */
#include "ui/features/qi_dao/QiDaoUI.h"

#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using QiDaoUITest = ScreenTest;

TEST_F(QiDaoUITest, CrafterAndFurnaceAreNamedAfterALocation)
{
    // Ten levels make one location: the name comes from (level - 1) / 10 and the grade from the
    // remainder plus one. Level 10 is thus still grade ten of the first name, 11 is grade one of
    // the second and 101 grade one of the eleventh. Level 0 has texts of its own.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "非炼器师", "无炼器炉"},
        {10, "灵阶·炼器师·【十阶】", "灵阶·炼器炉·【十品】"},
        {11, "妖阶·炼器师·【一阶】", "妖阶·炼器炉·【一品】"},
        {101, "彼岸阶·炼器师·【一阶】", "彼岸阶·炼器炉·【一品】"},
    };
    for (const auto& [level, crafter, furnace] : cases)
    {
        SignInLateGame([level](Player& player) { player.Equipment.Level = player.Equipment.LuDingLevel = level; });
        Open<QiDaoUI>();
        EXPECT_EQ(PlainTextOf("TextLevel"), crafter);
        EXPECT_EQ(PlainTextOf("TextLuDing"), furnace);
    }
}

TEST_F(QiDaoUITest, TrainingAndTheFurnaceAskFirstAndAreCheckedAfterwards)
{
    SignInLateGame([](Player& player) {
        player.Equipment.Level = 61;
        player.Equipment.LuDingLevel = 0;
        // The first furnace upgrade costs 30, so one is missing. The question colours that cost
        // red but can still be confirmed, and only then does the refusal appear.
        player.Materials.QiLing = 29;
    });
    Open<QiDaoUI>();
    Click("ButtonXiuLian");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否消耗975顿悟378修炼器道?");
    Click("ButtonNo");
    Click("ButtonUpgradeLuDing");
    EXPECT_EQ(TextOf("TextMessage"), "是否消耗" + Helper::GetColoredText(60, Colors::Green) + "强化石," +
                                         Helper::GetColoredText(30, Colors::Red) + "器灵升级炼器炉?");
    EXPECT_THAT(TakePopups(), IsEmpty());
    Click("ButtonYes");
    EXPECT_THAT(TakePopups(), ElementsAre("升级炼器炉失败，器灵不足"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(QiDaoUITest, ALandShowsItsNextSpirit)
{
    // Land 2 is finished with all ten spirits beaten, and land 7 has two beaten, so its third is
    // next.
    SignInLateGame([](Player& player) { player.Equipment.QiDaoItems = {{2, 10}, {7, 2}}; });
    Open<QiDaoUI>();
    // The first land has no spirits, so the rows begin with the second.
    EXPECT_EQ(TextOf("TextCount", 0), "10/10");
    EXPECT_EQ(TextOf("TextBoss", 0), "当前位面器灵全部挑战完毕");
    // The finished land has nothing left to challenge and loses that button. Sweeping is offered
    // just for the two lands where a spirit has been beaten.
    EXPECT_EQ(CountOf("ButtonTiaoZhan"), CountOf("QiDaoItem") - 1);
    EXPECT_EQ(CountOf("ButtonSaoDang"), 2);

    EXPECT_THAT(PlainTextOf("TextBoss", 4), testing::EndsWith("道法：无"));
    EXPECT_THAT(TextOf("TextBoss", 5), HasSubstr(Helper::GetColoredText("【三阶】", 2)));
    // Rows start at land 2, so index 5 is land 7. Two beaten spirits make index 2 of its places
    // the next one, matching the third grade in the text.
    EXPECT_EQ(PlainTextOf("TextBoss", 5), "福地：" + GetById(GameData::Instance.XianYuans, 7).SubItems[2] +
                                              "\r\n器灵：幽冥阶【三阶】,道行：10323年,道法：2");
}

TEST_F(QiDaoUITest, ASweepCountsWholeMinutesUntilItIsEnded)
{
    SignInLateGame();
    Open<QiDaoUI>();
    Click("ButtonSaoDang");
    EXPECT_EQ(PlainTextOf("TextSaoDang"), "扫荡灵界中...");
    // At 59 seconds no minute is complete and the yield is 0. Two seconds later one round is
    // counted, worth 40 and 60.
    Wait(59s);
    EXPECT_EQ(TextOf("TextCost"), "已完成扫荡0轮，可得0器灵,0强化石");
    Wait(2s);
    EXPECT_THAT(TextOf("ButtonSaoDang/Text"), testing::StartsWith("00:01:0"));
    EXPECT_EQ(TextOf("TextCost"), "已完成扫荡1轮，可得40器灵,60强化石");
    EXPECT_EQ(TextOf("ButtonSaoDang/Text", 1), "扫荡");
    Shot("QiDaoUI-sweeping");

    // The same button that started the sweep ends it, and the cost text returns to the yield of
    // one round.
    Click("ButtonSaoDang");
    Wait(2s);
    EXPECT_FALSE(Shows("TextSaoDang"));
    EXPECT_EQ(TextOf("ButtonSaoDang/Text"), "扫荡");
    EXPECT_EQ(PlainTextOf("TextCost"), "每轮扫荡可得 器灵40，强化石60");
}

TEST_F(QiDaoUITest, ASweepShowsNoNegativeYieldAndEndsWithThePlayerThatRanIt)
{
    SignInLateGame();
    Open<QiDaoUI>();
    // The start lies two minutes ahead of the local clock, so the elapsed time is negative. Both
    // the countdown and the rounds must stop at zero.
    Deliver(ResponseType::SaoDangQiLing, {.Id = 2, .ValueInt64 = Utility::GetTimestamp() + 120'000});
    Settle();
    EXPECT_EQ(TextOf("ButtonSaoDang/Text"), "00:00:00");
    EXPECT_EQ(TextOf("TextCost"), "已完成扫荡0轮，可得0器灵,0强化石");

    // A running sweep must not outlive the player's session: after the relogin the timer may no
    // longer write to the row.
    Relogin();
    Wait(2s);
    EXPECT_EQ(TextOf("ButtonSaoDang/Text"), "扫荡");
    EXPECT_FALSE(Shows("TextSaoDang"));
}

TEST_F(QiDaoUITest, ASweepThatMovesToAnotherLandStopsCountingAtTheFirst)
{
    SignInLateGame();
    Open<QiDaoUI>();
    // The second answer arrives while the first land is still counting. Its row has to fall back
    // to the plain label, or two lands would appear to be swept at once.
    for (const int id : {2, 3})
    {
        Deliver(ResponseType::SaoDangQiLing, {.Id = id, .ValueInt64 = Utility::GetTimestamp()});
        Wait(2s);
    }
    EXPECT_EQ(TextOf("ButtonSaoDang/Text"), "扫荡");
    EXPECT_THAT(TextOf("ButtonSaoDang/Text", 1), testing::StartsWith("00:00:0"));
}

TEST_F(QiDaoUITest, OnlyASpiritsBattleIsReplayed)
{
    SignInLateGame();
    Open<QiDaoUI>();
    // A battle answer of another type reaches this screen too and has to be ignored. The click
    // afterwards shows that a battle from this screen is still replayed.
    Deliver(Answer<BattleResponseModel>([](auto& battle) { battle.BattleType = BattleResultType::TiaoZhanZuZhang; }));
    Settle();
    EXPECT_FALSE(Shows("BattleRecord"));
    Click("ButtonTiaoZhan");
    EXPECT_TRUE(Shows("BattleRecord"));
}

}
