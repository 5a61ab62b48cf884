#pragma once

#include "data/core/Number.h"

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace Vantrel::Data
{
struct Player;
}

/// The state that the handlers and the screens share, and the start-up of the client logic. Main thread only.
namespace Vantrel::Client::Global
{

/// The signed-in player, or null. Every accepted login and every registration replaces it whole.
extern std::shared_ptr<Data::Player> Player;

/// Texts that wait for the main screen, which shows and empties them.
extern std::string ServerNotice;
extern std::string OfflineMessage;

/// How many insight points (DunWuDian) the next action spends.
extern int DunWuDianSelected;
/// Whether the dao-heart screen is open; experience gains then show no popup.
extern bool InDaoXinUI;

// The groups of the player configuration.
inline constexpr char FeatureItemHiddenStatus[] = "featureItemHiddenStatus";
inline constexpr char Settings[] = "settings";

/// Fills the host's template table, and loads the game data and its colours. The host calls it once, by name.
void InitializeData();

/// Throws when nobody is signed in.
Data::Player& GetPlayer(std::source_location place = std::source_location::current());

/// An amount of experience in the unit of the player's location, such as "1.25万【灵气】"; `color` may be empty.
std::string GetExpDisplayString(const Data::Number& number, std::string_view color);

/// The milliseconds of practice until the player holds that much experience.
std::int64_t GetExpCostSeconds(const Data::Number& required);

/// The later of the clock and a time that the server gave.
std::int64_t GetRealTimestamp(std::int64_t userOfflineTimestamp);

}
