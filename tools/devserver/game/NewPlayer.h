#pragma once

#include "data/player/Player.h"

namespace Vantrel::DevServer
{

/// The character that a registration at the time `now` makes.
std::shared_ptr<Data::Player> MakeNewPlayer(std::string name, int gender, std::int64_t now);

}
