/*
 * Checks the order in which listeners are called and how the list behaves when it changes during a
 * send. Listeners append letters to a shared string, so one comparison shows who ran and in what
 * order.
 */
#include "host/services/MessageCenter.h"

#include <gtest/gtest.h>

namespace Vantrel::MessageCenter
{

class MessageCenterTest : public testing::Test
{
protected:
    // The listeners capture the test object, while the center that holds them is global.
    void TearDown() override { ClearALLMsgListener(); }

    Listener Note(char name)
    {
        return [this, name](const std::any&) { calls += name; };
    }

    std::string calls;
};

TEST_F(MessageCenterTest, RemovingTakesTheLastOccurrenceOfThatListenerAlone)
{
    const Listener a = AddMsgListener("event", Note('a'));
    AddMsgListener("event", Note('b'));
    AddMsgListener("event", a);
    AddMsgListener("event", [this](const std::any& obj) { calls += std::any_cast<char>(obj); });
    RemoveMsgListener("event", a);
    // This makes a new listener that equals none of the registered ones, so 'b' stays. The list is
    // now a, b and the one that prints its argument.
    RemoveMsgListener("event", Note('b'));
    RemoveMsgListener("EVENT", a);

    SendMessage("event", '!');
    SendMessage("EVENT");
    ClearMsgListener("event");
    SendMessage("event");
    EXPECT_EQ(calls, "ab!");
}

TEST_F(MessageCenterTest, ASendCallsTheListenersPresentWhenItBegan)
{
    AddMsgListener("event", [this](const std::any&) {
        ClearALLMsgListener();
        AddMsgListener("event", Note('n'));
    });
    AddMsgListener("event", Note('o'));

    // The first send still calls 'o', although the listener before it cleared the list; the second
    // finds just 'n'.
    SendMessage("event");
    SendMessage("event");
    EXPECT_EQ(calls, "on");
}

TEST_F(MessageCenterTest, AListenerThatThrowsStopsTheRestAndReachesTheSender)
{
    AddMsgListener("event", Note('a'));
    AddMsgListener("event", [](const std::any&) { throw std::runtime_error("broken"); });
    AddMsgListener("event", Note('b'));

    EXPECT_THROW(SendMessage("event"), std::runtime_error);
    EXPECT_EQ(calls, "a");
}

}
