/*
 * Gives the tests of the development server's game a world with one late-game account and a
 * session on it, and helpers that build a request by name and decode an answer. The fixture moves
 * the clock before it makes the player, so that the player's timestamp belongs to the new day.
 */
#pragma once

#include "host/services/Utility.h"
#include "tests/support/SampleGameData.h"
#include "tests/support/TestWindow.h"
#include "tools/devserver/game/LateGame.h"
#include "tools/devserver/game/rules/Turn.h"

#include <gmock/gmock.h>

namespace Vantrel::DevServer
{

using namespace std::chrono_literals;
using Ask = CommonRequestModel;

inline Ask AskByName(RequestType type, std::string name)
{
    Ask request(type);
    request.Name = std::move(name);
    return request;
}

inline ResponseType GetType(const MessageBody& body)
{
    // The type comes first, low byte first: 0x34 0x12 reads as 0x1234. A body under two bytes
    // throws.
    return static_cast<ResponseType>(body.at(0) | body.at(1) << 8);
}

inline CommonResponseModel ReadCommon(const MessageBody& body)
{
    CommonResponseModel answer(GetType(body));
    answer.FromBytes(body);
    return answer;
}

/// A world with the late-game account "late", at the start of a day.
class WorldFixture : public testing::Test, protected Testing::TestWindow
{
protected:
    WorldFixture()
    {
        Testing::LoadSampleGameData();
        // At 15:00 this advances 9 hours; exactly at midnight it advances a whole day.
        Clock.Advance(24h - std::chrono::milliseconds(Utility::GetTimestamp()) % 24h);
        world.Accounts.Add("late", "secret", MakeLateGamePlayer(Utility::GetTimestamp()));
    }

    // The account must exist, since the result is dereferenced at once.
    Player& PlayerOf(std::string_view userName) const { return *world.Accounts.Find(userName)->Player; }

    World world;
    Session session{world};
};

}
