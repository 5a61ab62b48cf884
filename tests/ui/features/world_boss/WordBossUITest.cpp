/*
 * Covers the world boss screen WordBossUI and the fortune list JiYuanUI that its battles feed.
 * Boss state, slayer log, attack yield and battle arrive as separate answers, so the cases deliver
 * them by hand and let the screen settle. Names containing braces are used on purpose in places
 * where text could be mistaken for a format. OpenFortunes and Claim serve the cases about the
 * list.
 */
#include "ui/features/world_boss/WordBossUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"
#include "ui/features/world_boss/JiYuanUI.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class WordBossUITest : public ScreenTest
{
protected:
    // Replaces the account's fortunes, so that row numbers in the cases follow from the given
    // vector alone.
    void OpenFortunes(const std::vector<JiYuanItem>& fortunes)
    {
        SignInLateGame([&](Player& player) {
            player.WorldBoss.JiYuan.clear();
            for (const JiYuanItem& fortune : fortunes)
                player.WorldBoss.JiYuan.push_back(std::make_shared<JiYuanItem>(fortune));
        });
        Open<JiYuanUI>();
    }

    // Claims the fortune in the given row and confirms the question that the click opens.
    void Claim(int row)
    {
        Click("ButtonAction", row);
        Click("ButtonYes");
    }
};

TEST_F(WordBossUITest, ShowsTheBossAndItsSlayersOnceTheyAreKnown)
{
    SignInLateGame();
    ServerRuns = false;
    Open<WordBossUI>();
    // A count of 0 names no boss. It is logged once, and both texts keep their waiting
    // placeholder.
    Deliver(ResponseType::WorldBossInfo, {.Count = 0});
    Settle();
    EXPECT_THAT(TakeLog(), testing::SizeIs(1));
    EXPECT_EQ(TextOf("TextBossName"), "探查天魔中---");
    EXPECT_EQ(TextOf("TextBossLog"), "探查天魔中---");

    Deliver(ResponseType::WorldBossInfo, {.Count = 12, .Message = "{0}%"});
    Deliver(Answer<WorldBossLogResponseModel>(
        [](auto& log) { log.Records = {{5, "甲", "魔一", 1}, {8, "{2}", "魔二", 2}}; }));
    Settle();
    EXPECT_EQ(PlainTextOf("TextBossName"), "湮世魔祖·12阶({0}%)");
    EXPECT_EQ(PlainTextOf("TextBossLog"), "第8年,{2}经过苦苦战斗，终于击杀了魔二·二阶，获得了额外机缘\r\n"
                                          "第5年,甲经过苦苦战斗，终于击杀了魔一·一阶，获得了额外机缘\r\n");
}

TEST_F(WordBossUITest, AnAttackIsReplayedWithItsYield)
{
    SignInLateGame();
    Open<WordBossUI>();
    ServerRuns = false;
    Click("ButtonZhanDou");
    // The attack button stays disabled until the battle has been answered.
    EXPECT_THROW(Click("ButtonZhanDou"), std::exception);
    // Drops the attack's own request, so that only those sent in reaction to the answers are
    // compared below.
    TakeRequests();

    Deliver(Answer<WorldBossStatusResponseModel>([](auto& status) {
        // The yield arrives before the battle and has to be kept until the replay is over. The
        // reward window then adds up all fortunes, 2 + 5 = 7, whatever their grade.
        status.ChuDao = 6;
        status.JieYuan = 3;
        status.JiYuanItems = {{9, 1, 2}, {9, 3, 5}};
    }));
    Deliver(Answer<BattleResponseModel>([](auto& battle) {
        battle.BattleType = BattleResultType::WorldBoss;
        battle.IsScuessful = true;
        battle.Members = {"0::100:0:0:0", "1:魔:100:0:0:0"};
    }));
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("101", "100 Id=9"));
    Wait(1200ms);
    EXPECT_EQ(TextOf("Header/TextName"), "成功伏魔奖励");
    EXPECT_EQ(PlainTextOf("ShiDaoRewards"), "初道 +6\r\n界源 +3\r\n机缘 +7\r\n");
    EXPECT_EQ(TextOf("TextChuDao"), "590");
    EXPECT_EQ(TextOf("TextJieYuan"), "1130");
}

TEST_F(WordBossUITest, RefusesWhatThePlayerHasNoneOf)
{
    SignInLateGame([](Player& player) {
        player.IsTestGroup = false;
        // The five attacks of the day are used up and the fortune list is empty, so both buttons
        // refuse locally.
        player.WorldBoss = {.AttackCount = 5};
    });
    Open<WordBossUI>();
    TakeRequests();
    Click("ButtonZhanDou");
    Click("ButtonJiYuan");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // The server can refuse as well; that answer has a message of its own and opens no replay.
    Deliver(Answer<BattleResponseModel>([](auto& battle) { battle.BattleType = BattleResultType::NoWorldBossCount; }));
    Settle();
    EXPECT_THAT(TakePopups(), ElementsAre("当日挑战机会已用完，请道友百年后再来", "道友暂无机缘，请进行伏魔",
                                          "当日伏魔次数已用完，请道友百年后再来"));
    EXPECT_FALSE(Shows("BattleRecord"));
}

TEST_F(WordBossUITest, AFortuneCountsDownAndLeavesTheList)
{
    // The first fortune has a count of 0 and gets no row, so the list starts with the second.
    OpenFortunes({{9, 3, 0}, {9, 2, 3}, {8, 1, 1}});
    EXPECT_EQ(PlainTextOf("JiYuanItem/TextName"), "混沌界·现在·二阶【3】");
    EXPECT_EQ(TextOf("TextReward"), "修为 11-22分钟\r\n潜能 2000-4000点");
    EXPECT_EQ(TextOf("TextReward", 1), "修为 9-18分钟\r\n道行 109-218天");

    Claim(0);
    // The relogin between the claims shows that the count reached so far survives it. The count
    // goes from 3 to 2 to 1, where the number in brackets is dropped, and the last claim removes
    // the row.
    Relogin();
    Claim(0);
    EXPECT_EQ(PlainTextOf("JiYuanItem/TextName"), "混沌界·现在·二阶");
    Claim(0);
    EXPECT_EQ(CountOf("JiYuanItem"), 1);
    EXPECT_EQ(PlainTextOf("JiYuanItem/TextName"), "星辰界·天枢·一阶");
}

TEST_F(WordBossUITest, AFortuneThatIsUnknownOrGoneLeavesTheListWorking)
{
    // Location 99 is unknown, but its row remains and takes index 0, so the valid fortune is at
    // index 1.
    OpenFortunes({{99, 1, 1}, {9, 2, 1}});
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("JiYuanItemUI.update() ")));
    // Empties the list behind the screen's back, leaving a row whose fortune no longer exists when
    // it is clicked.
    Global::GetPlayer().WorldBoss.JiYuan.clear();
    Click("ButtonAction", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("无此机缘"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

}
