#pragma once

#include "data/player/Player.h"
#include "tests/support/FreshClient.h"
#include "tests/support/FromServer.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace Vantrel::Client
{

using Data::Player;
using Testing::Answer;
using Type = Data::ResponseType;

/// One message, the change that it makes to the player's stored fields, and all that it makes known.
struct HandlerCase
{
    HandlerCase(const Data::DataModel& message, void (*change)(Player&), std::vector<std::string> seen,
                std::source_location place = std::source_location::current())
        : Bytes(message.ToBytes()), Change(change), Seen(std::move(seen)), Place(place)
    {}

    std::vector<std::uint8_t> Bytes;
    void (*Change)(Player&);
    std::vector<std::string> Seen;
    std::source_location Place;
};

inline void Unchanged(Player&) {}

/// The late-game player of the small game data, signed in. Location 8 counts in 万 and calls them "灵石", and every
/// dao heart has the colour 3.
class HandlerFixture : public testing::Test, protected Testing::TestWindow, protected Testing::FreshClient
{
protected:
    HandlerFixture();
    ~HandlerFixture() override;

    /// Prepares the stored fields of every player who signs in from now on.
    void Given(void (*preparation)(Player&)) { given = preparation; }

    /// Delivers each case's bytes to a fresh player. The player must then equal one who had
    /// the case's change made and everything derived anew.
    void Check(std::initializer_list<HandlerCase> cases);

    /// What was made known since the last call, in this order:
    /// - events ("Name", "Name(3)" or "Name(record)"), the rewards dialog ("title: text") and log lines ("failed" for
    ///   one that names its message's type), as they came;
    /// - the host's dialog ("dialog: text"), whose OK is then clicked;
    /// - popups ("green: text", "red: text", "warning: text", or "popup: text" without a colour).
    /// Colour markup is shortened to its id, as in "<2>text</>".
    std::vector<std::string> TakeSeen();

    void SignIn() const;

    /// The record that the last event with one carried.
    template <typename Record>
    const Record& LastRecord() const
    {
        return *std::any_cast<std::shared_ptr<const Record>>(lastRecord);
    }

    std::vector<std::string> Log;

private:
    void Listen(const std::string& event);

    void (*given)(Player&) = Unchanged;
    std::vector<std::string> seen;
    std::any lastRecord;
};

}
