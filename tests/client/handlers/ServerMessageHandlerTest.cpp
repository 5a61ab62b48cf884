/*
 * Pushes raw bytes and extreme values through the message dispatch to check which types are
 * handled and that a failing message ends in a log line instead of an escaping exception. Raw
 * messages begin with their type and go through NetworkManager::Receive; ready-made ones go
 * through Testing::Deliver. Both leave their failures in Log.
 */
#include "client/Global.h"
#include "tests/client/handlers/HandlerFixture.h"

#include <climits>

namespace Vantrel::Client
{

using testing::ElementsAre;
using testing::StartsWith;

using ServerMessageHandlerTest = HandlerFixture;

TEST_F(ServerMessageHandlerTest, OnlyTheHandledTypesAreDecodedAndAFailureIsLoggedWithItsType)
{
    std::vector<int> ignored;
    for (int type = 0; type <= 124; ++type)
    {
        // Emptied for each type, so that an empty log afterwards means that this type was ignored.
        Log.clear();
        // A tag without its value.
        NetworkManager::Receive({static_cast<std::uint8_t>(type), 0, 1});
        if (Log.empty())
            ignored.push_back(type);
        else
            EXPECT_THAT(Log, ElementsAre(StartsWith("Message " + std::to_string(type) + " (")));
    }
    EXPECT_THAT(ignored,
                ElementsAre(0, 7, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 32, 59, 64, 65, 124));
}

TEST_F(ServerMessageHandlerTest, AMessageThatNeedsAPlayerFailsBeforeTheLoginAndTheNextIsHandled)
{
    Global::Player.reset();
    NetworkManager::Receive({41, 0, 3, 5});
    // Type 8 needs no player, so it is shown right after the failure of type 41.
    NetworkManager::Receive({8, 0, 6, 2, 'h', 'i'});

    EXPECT_THAT(TakeSeen(), ElementsAre("failed", "warning: hi"));
    EXPECT_THAT(Log, ElementsAre(StartsWith("Message 41 (DunWuDian) failed: Nobody is signed in")));
}

TEST_F(ServerMessageHandlerTest, NoExtremeFigureEscapesAHandler)
{
    using Limits = std::numeric_limits<std::int64_t>;
    for (std::int16_t type = 1; type <= 123; ++type)
    {
        // Each type gets a new player, because the extremes of the previous type stay in the old
        // one.
        SignIn();
        // These ids name an item in most of the player's lists.
        for (const int id : {1, 7, 8})
            for (const std::int64_t large : {std::int64_t{2}, Limits::max(), Limits::min()})
                for (const int small : {INT_MAX, INT_MIN})
                    Testing::Deliver(Type{type}, {.Id = id, .Count = small, .ValueInt32 = small, .ValueInt64 = large});
    }
    EXPECT_THAT(Log, testing::Each(StartsWith("Message ")));
}

}
