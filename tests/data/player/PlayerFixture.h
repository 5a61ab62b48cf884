/*
 * Gives each player test a restored late-game player, with helpers to restore another record,
 * colour a text green and collect ids.
 */
#pragma once

#include "data/json/Json.h"
#include "data/player/Player.h"
#include "tests/support/SmallGameData.h"

#include <gmock/gmock.h>

namespace Vantrel::Data
{

/// The small game data and its late-game player, restored.
class PlayerFixture : public testing::Test
{
protected:
    static Player Restored(std::string_view record)
    {
        auto restored = FromJson<Player>(record);
        restored.Restore();
        return restored;
    }

    static std::string Green(const std::string& text) { return "<color=#66FF66>" + text + "</color>"; }

    static std::vector<int> IdsOf(const auto& items)
    {
        std::vector<int> ids;
        ids.reserve(items.size());
        for (const auto& item : items)
            ids.push_back(item->Id);
        return ids;
    }

    // Members are initialised in the order of their declaration, so the game data is loaded before
    // the player that depends on it is restored.
    GameData& data = Testing::LoadSmallGameData();
    Player player = Restored(Testing::LateGameRecord);
};

}
