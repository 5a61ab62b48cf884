/*
 * Checks the screen of the planes: the buttons that a level brings, the conditions of a
 * breakthrough, and the list filled by a population answer. Two of the tests stop the server after
 * sign-in, so that seeds and populations arrive only when the test delivers them.
 */
#include "ui/features/jie_mian/JieMianUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using JieMianUITest = ScreenTest;

TEST_F(JieMianUITest, TheButtonsFollowTheLevel)
{
    // The levels lie on both sides of each change: the breakthrough button comes at 291 and is
    // still there at 300, and at 301 the other button takes its place. The level is added to the
    // message to tell which pass failed.
    for (const int level : {290, 291, 300, 301})
    {
        SignInEarlyGame([level](Player& player) { player.Level = level; });
        Open<JieMianUI>();
        EXPECT_EQ(Shows("ButtonPoJie"), level == 291 || level == 300) << level;
        EXPECT_EQ(Shows("ButtonZhongZu"), level == 301) << level;
    }
}

TEST_F(JieMianUITest, ABreakthroughNeedsTheLevelThenTheSeedsThenTheGreatDao)
{
    SignInEarlyGame([](Player& player) { player.Level = 99; });
    ServerRuns = false;
    Open<JieMianUI>();
    TakeRequests();
    // Read from the game data, so the test holds when the table changes.
    const int needed = GameData::Instance.Locations[0].NeedDaoZhong;

    // The popups are collected and compared once, in the order of the clicks: no seeds to use,
    // then level 99 not complete, then level 100 without enough seeds, and last enough seeds but
    // the five dao unfinished.
    Click("ButtonDaoZhong");
    Click("ButtonPoJie");
    Global::GetPlayer().Level = 100;
    Click("ButtonPoJie");
    Deliver(ResponseType::DaoZhongStatus, {.ValueInt32 = needed});
    Click("ButtonPoJie");
    EXPECT_THAT(TakePopups(), ElementsAre("没有更多的道种可以感悟", "境界还未圆满",
                                          HasSubstr("当前界面道种不足\r\n修真界需凝聚"), "五行大道尚未圆满"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(TextOf("TextDaDao"), "五行大道 0/9");
}

TEST_F(JieMianUITest, PlanesAreListedAsTheyCameAndAnUnknownOneSpoilsNoOther)
{
    SignInLateGame();
    ServerRuns = false;
    Open<JieMianUI>();
    // Until the answer arrives, the number of seeds is a dash.
    EXPECT_EQ(TextOf("TextDaoZhong"), "—");
    Shot("JieMianUI-waiting");

    // The ids are out of order on purpose: plane 4 must stay ahead of plane 3, whose 3 * 10 gives
    // the 30 read from row 1. Id 99 is unknown and may only cost a log line.
    Deliver(Answer<LocationPopulationResponseModel>([](auto& answer) {
        for (const int id : {4, 3, 99})
            answer.Populations[id] = id * 10;
    }));
    Settle();
    EXPECT_THAT(PlainTextOf("JieMianItem/TextName"), testing::EndsWith("界 悟性+1"));
    EXPECT_THAT(PlainTextOf("JieMianItem/TextName", 1), testing::EndsWith("界 "));
    EXPECT_EQ(TextOf("JieMianItem/TextBuff", 1), "此界目前拥有修真者 30");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("JieMianItemUI.start() Missing id 99")));
}

}
