#pragma once

#include "tools/devserver/game/rules/Turn.h"

// The other cultivators: the other accounts, and made-up ones, so that a player alone finds the world peopled.

namespace Vantrel::DevServer
{

/// The account's character as a ranking lists it, without a rank.
RankingRecord Describe(const Account& account);

/// The made-up cultivators, who keep pace with the player in the player's location. Every race is among them.
std::vector<RankingRecord> GetRivals(const Account& account);

/// The made-up cultivators and the characters of all other accounts.
std::vector<RankingRecord> GetOthers(const Turn& turn);

/// Whether a character, real or made up, has that name.
bool IsNameTaken(const World& world, std::string_view name);

}
