/*
 * Checks refining and its ads, limits and waits, then the learning and fusing of a dao, which
 * share a progress bar. OpenEarly signs in with a long wait between ads, applies a test's own
 * changes, opens the screen and drops the requests made so far. The requests tell the paths apart:
 * a free refine sends "7 Id=1", and one through an ad, by a VIP or past the limit sends "7 Id=0".
 * Waits are followed in short steps, while whole tasks are finished with one long frame.
 */
#include "host/Config.h"
#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class DaoXinUITest : public ScreenTest
{
protected:
    // FreeAdCount belongs to the whole program, so it is reset even after a failed test; otherwise
    // later tests would start with a free refine.
    ~DaoXinUITest() override { Config::FreeAdCount = 0; }

    // The adjustment runs after the default delay is set and can therefore replace it, as the test
    // with 4000 does. An empty one is skipped.
    void OpenEarly(const Adjust& adjust = {})
    {
        SignInEarlyGame([&](Player& player) {
            player.AdDelay = 60'000;
            if (adjust)
                adjust(player);
        });
        Click("ButtonAd");
        TakeRequests();
    }

    /// Without a provider the ad counts as watched at once.
    void RefineThroughAd()
    {
        Click("ButtonDaoXin");
        EXPECT_EQ(TextOf("TextMessage"), "即将观看广告，确定继续？");
        // Nothing may be sent before the question about the ad is confirmed.
        EXPECT_THAT(TakeRequests(), IsEmpty());
        Click("ButtonYes");
        EXPECT_THAT(TakeRequests(), ElementsAre("7 Id=0"));
        TakePopups();
    }

    // Nine made items count as a full dao. The item is added if the player does not have it yet.
    static void CompleteFirstDao(Player& player, int daoXin)
    {
        player.DaoXin.TotalRequestedCount = daoXin;
        FindOrAppend(player.DaoXin.DaoXinItems, 1)->MadeItems = 9;
    }
};

TEST_F(DaoXinUITest, FreeRefinesComeFirstThenAdsWithAWaitBetweenThem)
{
    Config::FreeAdCount = 1;
    OpenEarly();
    Click("ButtonDaoXin");
    EXPECT_THAT(TakeRequests(), ElementsAre("7 Id=1"));
    // The free refine starts no wait, so the label is unchanged; the refine through an ad below
    // does start one.
    EXPECT_EQ(TextOf("ButtonDaoXin/Text"), "淬炼道心");

    RefineThroughAd();
    EXPECT_EQ(TextOf("ButtonDaoXin/TextCount"), "(2/10)");
    // After 1.5 of the 60 seconds 58.5 are left, shown as 58.
    Wait(1500ms);
    EXPECT_EQ(TextOf("ButtonDaoXin/Text"), "00:00:58");
    Click("ButtonDaoXin");
    EXPECT_THAT(TakePopups(), ElementsAre("道友请稍后再尝试淬炼道心"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DaoXinUITest, ACountdownRestartedWhileItRunsDoesNotBlockTheRefineButton)
{
    OpenEarly([](Player& player) { player.AdDelay = 4000; });
    RefineThroughAd();
    Wait(1s);
    // This answer restarts the countdown after one of its four seconds. It must go on with the
    // time that is left instead of starting again at 4, and the button must work once it has run
    // out.
    Deliver(ResponseType::WuDaoStatus, {.Id = 0});
    Settle();
    EXPECT_EQ(TextOf("ButtonDaoXin/Text"), "00:00:02");
    Wait(3s);
    EXPECT_EQ(TextOf("ButtonDaoXin/Text"), "淬炼道心");
    RefineThroughAd();
}

TEST_F(DaoXinUITest, AVipSkipsTheAdAndTheWaitButNotTheLimit)
{
    OpenEarly([](Player& player) {
        player.ConsumableVip = {.ActivatedTimestamp = Utility::GetTimestamp(), .Days = 1};
        // The limit is the usual 10 plus the 2 remaining ads. With 11 used, the first click takes
        // the last chance and the second is refused, so a single request is expected.
        player.DaoXin.RequestedCount = 11;
        player.DaoXin.RemainAdCount = 2;
    });
    Click("ButtonDaoXin");
    EXPECT_EQ(TextOf("ButtonDaoXin/TextCount"), "(12/12)");
    TakePopups();
    Click("ButtonDaoXin");
    EXPECT_THAT(TakePopups(), ElementsAre("淬炼道心失败，请百年后再尝试，每百年增加10次机会"));
    EXPECT_THAT(TakeRequests(), ElementsAre("7 Id=0"));
}

TEST_F(DaoXinUITest, ATestAccountRefinesPastTheWaitAndTheLimitWithoutAnAd)
{
    Config::FreeAdCount = 1;
    OpenEarly([](Player& player) {
        player.IsTestGroup = true;
        // Count 12 lies beyond the limit of 10, and the timestamp of this moment starts the wait,
        // so both hindrances are in force. The label is compared only up to its last digit, as a
        // second may pass.
        player.DaoXin.RequestedCount = 12;
        player.DaoXin.RequestAdTimestamp = Utility::GetTimestamp();
    });
    EXPECT_THAT(TextOf("ButtonDaoXin/Text"), HasSubstr("00:00:5"));
    // With the server stopped, no answer alters the count between the clicks. The first is past
    // the free refine and sends Id=0; after the count is set to 0 by hand, the second is free and
    // sends Id=1.
    ServerRuns = false;
    Click("ButtonDaoXin");
    Global::GetPlayer().DaoXin.RequestedCount = 0;
    Click("ButtonDaoXin");
    EXPECT_FALSE(Shows("ButtonYes"));
    EXPECT_THAT(TakePopups(), IsEmpty());
    EXPECT_THAT(TakeRequests(), ElementsAre("7 Id=0", "7 Id=1"));
}

TEST_F(DaoXinUITest, LearningRunsOnTheBarWhichAsksForItsEnd)
{
    OpenEarly([](Player& player) { player.DaoXin.TotalRequestedCount = 5; });
    EXPECT_TRUE(Global::InDaoXinUI);
    EXPECT_FALSE(Shows("ButtonAutoStatus"));
    EXPECT_EQ(CountOf("DaoXinItem"), 2);
    EXPECT_EQ(TextOf("TextBuff"), "尚未感悟天道");
    EXPECT_EQ(PlainTextOf("TextCost"), "需要境界凡人·一阶，道心1");

    Click("ButtonAction");
    EXPECT_EQ(TextOf("TextTime"), "59:59");
    Click("ButtonAction");
    EXPECT_THAT(TakePopups(), ElementsAre("正在悟道！"));
    Shot("DaoXinUI-learning");
    // One frame of an hour carries the bar to its end, where it sends "29" by itself. The refused
    // second click left no request between the two.
    Frame(1h);
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("28 Id=1", "29"));
    EXPECT_EQ(PlainTextOf("TextBuff"), "锐金之道");
    EXPECT_FALSE(Shows("DaoXin/ProgressBar/ImageBg"));

    Click("ButtonReturn");
    EXPECT_FALSE(Global::InDaoXinUI);
}

TEST_F(DaoXinUITest, AFullDaoFusesOnceThereIsEnoughDaoHeart)
{
    OpenEarly([](Player& player) { CompleteFirstDao(player, 9); });
    EXPECT_EQ(PlainTextOf("TextCost"), "该天道已圆满");
    EXPECT_FALSE(Shows("ButtonRongHe"));

    // Signs in afresh with more dao heart and also a higher level, so the pair of cases shows that
    // the button appears but fixes no exact threshold.
    OpenEarly([](Player& player) {
        CompleteFirstDao(player, 39);
        player.Level = 101;
    });
    Click("ButtonRongHe");
    EXPECT_EQ(TextOf("TextRongHeCount"), "1/3");
    EXPECT_EQ(TextOf("ButtonRongHe/Text"), "00:00:29");
    Click("ButtonAction");
    EXPECT_THAT(TakePopups(), ElementsAre("正在融合天道！"));
    Shot("DaoXinUI-fusing");
    // The fusion lasts 30 seconds. Its bar closes with "62", unlike learning, which ends with
    // "29".
    Frame(30s);
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("57 Id=1", "62"));
    EXPECT_EQ(TextOf("ButtonRongHe/Text"), "融合天道");
}

TEST_F(DaoXinUITest, AutomaticFusionNamesTheFusionsThatAreLeftAndCountsThemAllDown)
{
    OpenEarly([](Player& player) {
        CompleteFirstDao(player, 50);
        // Two fusions are done and three are left. At 30 seconds each they take 90, so the
        // countdown starts at 00:01:29 for all of them together.
        player.DaoXin.DaoXinItems.front()->RongHeTimes = 2;
        player.DaoXin.AutoRongHeStatus = true;
        player.Level = 601;
        player.GongFa.DaoShuItems = {{GongFa::KongJian, 1}, {GongFa::RongTian, 5}};
    });
    EXPECT_EQ(TextOf("ButtonAutoStatus/Text"), "关闭融天");
    EXPECT_FALSE(Shows("ButtonRongHe"));
    Click("ButtonAutoRongHe");
    EXPECT_EQ(PlainTextOf("TextMessage"), "自动融合天道3次，仅保留一个最高阶道果，其他道果自动转化为道念");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("ButtonAutoRongHe/Text"), "00:01:29");
}

}
