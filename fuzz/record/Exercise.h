#pragma once

#include "data/player/Player.h"

namespace Vantrel::Fuzz
{

/// Asks the rules, the formulas and the text builders about the player and the loaded tables, as the screens would.
void Exercise(Data::Player& player, std::int64_t now);

}
