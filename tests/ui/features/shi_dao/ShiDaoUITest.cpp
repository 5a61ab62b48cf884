/*
 * Covers the trials on ShiDaoUI: their tallies and log, the daily limits, the answers to battles,
 * the boost and the entry to the world boss. OpenTrials signs in with a given trial state and
 * Fought plays the server's part by delivering a battle result. Cases that clear ServerRuns check
 * the client's own decisions, and the request list shows whether a click got past them.
 */
#include "ui/features/shi_dao/ShiDaoUI.h"

#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class ShiDaoUITest : public ScreenTest
{
protected:
    // Signs in as an ordinary account without VIP, because both would change how limits and the
    // boost behave. The adjust callback runs last and may therefore put back what was just
    // removed, as the VIP case does; an empty one is skipped.
    void OpenTrials(const ShiDao& trials, const Adjust& adjust = {})
    {
        SignInLateGame([&](Player& player) {
            player.IsTestGroup = false;
            player.ConsumableVip = {};
            player.ShiDao = trials;
            if (adjust)
                adjust(player);
        });
        Open<ShiDaoUI>();
    }

    // Delivers a finished battle of the given type with one bare member on each side, enough for a
    // replay to open. No success is set, and the tally counts such a battle as a defeat.
    void Fought(BattleResultType type)
    {
        Deliver(Answer<BattleResponseModel>([type](auto& battle) {
            battle.BattleType = type;
            battle.Members = {"0::1:0:0:0", "1:敌:1:0:0:0"};
        }));
        Settle();
    }
};

TEST_F(ShiDaoUITest, ShowsTheTallies)
{
    OpenTrials({});
    // With no trials fought the rate is shown as 0.00% instead of dividing by zero.
    EXPECT_EQ(TextOf("PanelSuiJiShiDao/TextCount"), "0/0【0.00%】【0/10】");
    OpenTrials({.ShiDaoCount = 2,
                .TotalShiDaoWinCount = 3,
                .TotalShiDaoDefeatCount = 1,
                .JiFen = 17,
                .BuffCount = 1,
                .BuffPercent = 15});
    EXPECT_EQ(TextOf("Header/TextName"), "混沌界·试道");
    // 3 wins and 1 defeat are 4 trials, so 75%. The day's count of 2 out of 10 is kept apart from
    // these totals.
    EXPECT_EQ(TextOf("PanelSuiJiShiDao/TextCount"), "3/4【75.00%】【2/10】");
    EXPECT_EQ(TextOf("PanelGuDingShiDao/TextTianDao"), "17");
    EXPECT_EQ(TextOf("PanelShiJieBoss/TextCount"), "23/119【1/5】");
    EXPECT_EQ(TextOf("PanelShiDaoAd/TextDescription"), "1/1 所有属性增加15%");
}

TEST_F(ShiDaoUITest, TellsTheDuelsNewestFirst)
{
    ShiDao trials;
    for (const bool won : {true, false})
        for (const int enemyLevel : {902, 900, 895})
            trials.BattleLog.push_back({1'728'000, static_cast<int>(trials.BattleLog.size()) + 1, 0, enemyLevel, "{1}",
                                        4, ResourceType::DaoXin, won});
    OpenTrials(trials);
    EXPECT_EQ(PlainTextOf("TextShiDaoLog"),
              "第2年,云游子第6次试道，经过苦苦战斗，竟然败于低5阶的{1}，获得了4道心\r\n"
              "第2年,云游子第5次试道，经过苦苦战斗，略逊一筹同阶的{1}，获得了4道心\r\n"
              "第2年,云游子第4次试道，经过一番战斗，最后遗憾败于高2阶的{1}，获得了4道心\r\n"
              "第2年,云游子第3次试道，经过一番战斗，轻易战胜了低5阶的{1}，获得了4道心\r\n"
              "第2年,云游子第2次试道，经过苦苦战斗，略胜一筹同阶的{1}，获得了4道心\r\n"
              "第2年,云游子第1次试道，经过苦苦战斗，终于战胜了高2阶的{1}，获得了4道心\r\n");
    // The level missing from the entry has been filled in on the stored log itself, not just in
    // the text.
    EXPECT_EQ(Global::GetPlayer().ShiDao.BattleLog[0].Level, 900);
}

TEST_F(ShiDaoUITest, TheDailyLimitsHoldForAllButTestAccounts)
{
    // Every count stands exactly at its limit, 10, 10 and 1, so each button must refuse with its
    // own message.
    OpenTrials({.ShiDaoCount = 10, .TiaoZhanCount = 10, .BuffCount = 1});
    ServerRuns = false;
    for (const char* button : {"ButtonSuiJi", "ButtonTiaoZhang", "PanelShiDaoAd/ButtonAd"})
        Click(button);
    EXPECT_THAT(TakePopups(), ElementsAre("当日比试机会已用完，道友请潜心修炼，越战越勇",
                                          "当日挑战机会已用完，请道友百年后再来", "当前增益机会已用完，请百年后再来"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Global::GetPlayer().IsTestGroup = true;
    Click("ButtonSuiJi");
    Click("ButtonTiaoZhang");
    EXPECT_THAT(TakeRequests(), ElementsAre("51", "61"));
}

TEST_F(ShiDaoUITest, AButtonRestsUntilTheAnswerAndOnlyTrialsAreReplayed)
{
    OpenTrials({});
    ServerRuns = false;
    // Three answers, but only the first two have a message. The third is a battle from another
    // feature, which gives neither popup nor replay. That ButtonSuiJi can be clicked again in the
    // third pass shows that an answer releases it.
    for (const auto& [button, answer] : {std::pair{"ButtonSuiJi", BattleResultType::NoCount},
                                         {"ButtonTiaoZhang", BattleResultType::None},
                                         {"ButtonSuiJi", BattleResultType::TiaoZhanJinDi}})
    {
        Click(button);
        // The button is disabled while a request is pending, which keeps a second click from
        // starting another trial.
        EXPECT_THROW(Click(button), std::exception);
        Fought(answer);
        EXPECT_FALSE(Shows("BattleRecord"));
    }
    EXPECT_THAT(TakePopups(), ElementsAre("当日试道次数已用完，请道友百年后再来",
                                          "对手不存在或者已经不在当前界面，请道友飞升后再尝试"));

    Fought(BattleResultType::TiaoZhanNormal);
    EXPECT_TRUE(Shows("BattleRecord"));
    EXPECT_EQ(Global::GetPlayer().ShiDao.TiaoZhanCount, 1);
    // A random trial moves the totals and the day's count, while the challenge before it only
    // raised TiaoZhanCount.
    Fought(BattleResultType::BiShi);
    EXPECT_EQ(TextOf("PanelSuiJiShiDao/TextCount"), "0/1【0.00%】【1/10】");
}

TEST_F(ShiDaoUITest, TheBoostAsksFirstAndIsGrantedWithoutAnAdProvider)
{
    OpenTrials({});
    EXPECT_EQ(TextOf("TextDescription"), "0/1 无增益");
    Click("PanelShiDaoAd/ButtonAd");
    // Opening the question must cost nothing; the request goes out after Yes.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Click("ButtonYes");
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("102"));
    EXPECT_THAT(TextOf("TextDescription"), testing::StartsWith("1/1 所有属性增加"));
}

TEST_F(ShiDaoUITest, AVipIsBoostedAtOnce)
{
    // The VIP starts now, so the click skips the question and sends the request directly.
    OpenTrials({}, [](Player& player) { player.ConsumableVip = {Utility::GetTimestamp(), 1}; });
    Click("PanelShiDaoAd/ButtonAd");
    EXPECT_THAT(TakeRequests(), ElementsAre("102"));
}

TEST_F(ShiDaoUITest, TheWorldBossIsOfferedAboveItsFirstLevel)
{
    // At 401 the button is still hidden, and 402 is the lowest level that shows it.
    for (const int level : {401, 402})
    {
        SignInEarlyGame([level](Player& player) { player.Level = level; });
        Open<ShiDaoUI>();
        EXPECT_EQ(Shows("ButtonFuMo"), level == 402);
    }
}

}
