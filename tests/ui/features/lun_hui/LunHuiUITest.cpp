/*
 * Checks the screen on which a player starts a LunHui: which rows a level brings, what a success
 * leaves on screen, and which row reacts to the server's refusal. The last test stops the server
 * and delivers the refusal itself, so that it can arrive before a request, twice, or after the
 * screen has closed.
 */
#include "ui/features/lun_hui/LunHuiUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace Vantrel::Client::UI
{

using namespace Testing;

using LunHuiUITest = ScreenTest;

TEST_F(LunHuiUITest, ListsTheTwoWithinReachAndLocksTheOneAhead)
{
    // At 500 the first row appears, at 501 a second one joins it under a lock, and at 600 that
    // lock is gone. At 601 the first row drops out and the next one comes in locked. "(none)" is
    // what reading an absent node gives.
    const struct
    {
        int Level;
        std::size_t Rows;
        const char* First;
        const char* Lock;
    } cases[] = {
        {400, 0, "(none)", "(none)"},      {500, 1, "一世·红尘劫", "(none)"},   {501, 2, "一世·红尘劫", "十阶开启"},
        {600, 2, "一世·红尘劫", "(none)"}, {601, 2, "二世·问心劫", "十阶开启"},
    };
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.Level);
        SignInEarlyGame([&](Player& player) { player.Level = one.Level; });
        Open<LunHuiUI>();
        EXPECT_EQ(CountOf("LunHuiItem"), one.Rows);
        EXPECT_EQ(PlainTextOf("LunHuiItem/TextName"), one.First);
        EXPECT_THAT(PlainTextOf("TextNotice"), testing::EndsWith(one.Lock));
        // A row has either a button or a lock, so the two counts add up to the number of rows.
        EXPECT_EQ(CountOf("ButtonAction") + CountOf("HideItem"), one.Rows);
    }
    Shot("LunHuiUI-locked");
}

TEST_F(LunHuiUITest, ASuccessLeavesNothingButANewMainScreen)
{
    SignInLateGame();
    Open<LunHuiUI>();
    EXPECT_EQ(TextOf("PanelLunHui/TextCount"), "4/6");
    EXPECT_EQ(TextOf("LunHuiItem/TextCount"), "1/1");
    EXPECT_EQ(CountOf("TextStatus"), 1);
    EXPECT_EQ(TextOf("LunHuiItem/TextBuff", 1), "修炼速度 +1500%");

    // The first confirmation starts it, and the second closes the message of success.
    Click("ButtonAction");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("TextMessage"), "恭喜道友成功开启轮回，祝道友仙运隆昌");
    Click("ButtonYes");
    EXPECT_FALSE(Shows("LunHui"));
    // Counts the nodes whose path is exactly "Main": the new main screen must replace the old one,
    // not lie beside it.
    EXPECT_EQ(std::ranges::count(Pilot::GetNodes(), "Main", &Pilot::NodeInfo::Path), 1);
    EXPECT_THAT(PlainTextOf("Main/TextLevel"), HasSubstr("五世·混沌劫"));
}

TEST_F(LunHuiUITest, OnlyTheOpenRowThatAskedTakesTheAnswerAndOnlyOnce)
{
    SignInLateGame();
    Open<LunHuiUI>();
    ServerRuns = false;
    const auto ask = [this](const char* button) {
        Click("ButtonAction");
        Click(button);
    };
    // Delivers one refusal and returns the popups that it caused, so an empty result means that no
    // row was listening.
    const auto refuse = [this] {
        Deliver(ResponseType::LunHui, {.Id = 1});
        Settle();
        return TakePopups();
    };
    ask("ButtonNo");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(refuse(), IsEmpty());

    // Asking twice from the same row must still give one popup. The message after it updates the
    // screen, and a second refusal must then find nobody waiting.
    ask("ButtonYes");
    ask("ButtonYes");
    EXPECT_THAT(refuse(), ElementsAre("开启轮回失败"));
    MessageCenter::SendMessage(Messages::PLAYER_INFO);
    EXPECT_THAT(refuse(), IsEmpty());

    // Leaves the screen with a request still open; the late answer must not reach the closed row.
    ask("ButtonYes");
    Click("ButtonReturn");
    EXPECT_THAT(refuse(), IsEmpty());
}

}
