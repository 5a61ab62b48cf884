/*
 * Checks the lands and draws reached through ButtonShare: the daily draw, an exploration with its
 * miss or find, sweeps and the gifts. OpenWith prepares a low-level account with chosen lands and
 * leaves the request list empty. Explorations and sweeps run on a countdown, so the cases read the
 * remaining time right after the click or move the clock past its end.
 */
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class XianYuanUITest : public ScreenTest
{
protected:
    // Signs in at level 101 with the given amount and lands, then opens the screen. The requests
    // of opening are dropped, so a case sees only its own.
    void OpenWith(int xianYuan, std::vector<XianYuanItem> lands = {})
    {
        SignInEarlyGame([&](Player& player) {
            player.Level = 101;
            player.XianYuan.TotalCount = xianYuan;
            for (XianYuanItem& land : lands)
                player.XianYuan.Items.push_back(std::make_shared<XianYuanItem>(std::move(land)));
        });
        Click("ButtonShare");
        TakeRequests();
    }
};

TEST_F(XianYuanUITest, TheDrawsOfADayAreLimited)
{
    OpenWith(0);
    Click("ButtonXianYuan");
    EXPECT_EQ(TextOf("ButtonXianYuan/TextCount"), "(1/1)");
    TakePopups();
    Click("ButtonXianYuan");
    EXPECT_THAT(TakePopups(), ElementsAre("没有获得任何仙缘，每百年增加1次机缘"));
    // Two clicks but one request: the second draw was refused on the client. A test account, set
    // below, is not bound by the limit.
    EXPECT_THAT(TakeRequests(), ElementsAre("8"));

    Global::Player->IsTestGroup = true;
    Click("ButtonXianYuan");
    EXPECT_THAT(TakeRequests(), ElementsAre("8"));
}

TEST_F(XianYuanUITest, AnExplorationShowsAMissOnceAndAFirstFindAtOnce)
{
    OpenWith(10);
    EXPECT_EQ(CountOf("XianYuanItem"), 3);
    EXPECT_EQ(CountOf("HideFunction"), 2);
    Click("ButtonAction");
    EXPECT_EQ(TextOf("TextTime"), "01:29");
    Click("ButtonAction", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("当前正在探索福地"));
    ServerRuns = false;
    // Jumps over the whole 90 seconds of the exploration, whose end makes the client ask for the
    // result.
    Frame(90s);
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("30 Id=1", "31"));

    // ValueInt64 is 0 for a miss and 1 for a find. The miss shows its description until the next
    // status redraws the panel, whereas the find at once names the place and reveals one more
    // function.
    Deliver(ResponseType::ExploreFudi, {.Id = 1, .ValueInt32 = 1, .ValueInt64 = 0});
    Settle();
    EXPECT_TRUE(Shows("PanelPlace/TextDescription"));
    Shot("XianYuanUI-miss");
    Deliver(ResponseType::SweepFudiStatus, {.Id = 0});
    Settle();
    EXPECT_FALSE(Shows("PanelPlace/TextDescription"));

    Deliver(ResponseType::ExploreFudi, {.Id = 1, .ValueInt32 = 1, .ValueInt64 = 1});
    Settle();
    EXPECT_EQ(PlainTextOf("TextBuff"), "落霞峰");
    EXPECT_EQ(TextOf("ContentItem/TextCount"), "1/10");
    EXPECT_EQ(CountOf("HideFunction"), 1);
}

TEST_F(XianYuanUITest, ASweepIsPreviewedCheckedAndCountedDown)
{
    // Land 1 may be swept 5 times and has 3 left, while land 2 is already full and must refuse.
    OpenWith(11, {{.Id = 1, .MadeItems = 4, .SweepedTimes = 2}, {.Id = 2, .MadeItems = 1, .SweepedTimes = 2}});
    Click("ButtonAll", 1);
    Click("ButtonIncrease", 1);
    Click("ButtonAll", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("扫荡次数不正确，超过最大扫荡次数", "扫荡次数已满"));

    // The 9 is cut to the 3 sweeps left, at 2 points and 5 seconds each: 6 and 15. With 2 done
    // before, the count then reads 5/5.
    Type("InputField", "9");
    EXPECT_EQ(PlainTextOf("TextCost"),
              "需要仙缘6，耗时15秒\n获得修为" + Global::GetExpDisplayString(Global::Player->Exp.Speed * 12, ""));
    Click("ButtonAll");
    EXPECT_EQ(TextOf("TextSwapTime"), "5/5");
    EXPECT_EQ(TextOf("TextSweepStatus"), "1/1");
    EXPECT_EQ(TextOf("ButtonAll/Text"), "00:00:14");
    Click("ButtonAll", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("正在扫荡中"));
    // The refused sweeps of land 2 sent nothing, so this is the only request.
    EXPECT_THAT(TakeRequests(), ElementsAre("32 Id=1 Count=3"));
}

TEST_F(XianYuanUITest, GiftsShowTheirUnitsAndAreCountedOnTheButton)
{
    // An unfinished placeholder, which would break a formatter; the message has to be shown
    // exactly as received.
    SignInLateGame([](Player& player) { player.TianDaoGifts.front()->Message = "{0} {"; });
    Click("ButtonShare");
    EXPECT_EQ(TextOf("ButtonReward/Text"), "天道馈赠(3)");
    Click("ButtonReward");
    EXPECT_EQ(TextOf("TextDescription"), "{0} {");
    // A claimed gift leaves the list, so the first row shows the next one in each pass. After the
    // third the button drops its number.
    for (const std::string reward : {"修为*30分钟", "道行*120年", "顿悟点*200"})
    {
        EXPECT_EQ(TextOf("TextReward"), "获得机缘 " + Helper::GetColoredText(reward, Colors::Green));
        Click("ButtonAction");
    }
    Click("ButtonReturn");
    EXPECT_EQ(TextOf("ButtonReward/Text"), "天道馈赠");
}

}
