#pragma once

#include "data/player/Player.h"

#include <cstdint>
#include <memory>

namespace Vantrel::DevServer
{

/// A test account's character on the sample game data, which must be loaded: restored, with some of everything, and
/// with the room, the chances and the resources for every action. It is the same each time, but for its timestamps.
///
/// It stands at level 900, the last of location 9, where it can take the dao seeds, break through, ascend or begin its
/// fifth reincarnation. No task runs, and automatic fusion and forging are off. Left to do are: dao heart 6, blessed
/// land 9, the last two steps of each practice feature, the artifact spirits of lands 8 and 9, forbidden land 3 and
/// eight techniques. Grids can be forged at locations 7 (room for two) and 8 (for one).
///
/// As a test account it is always lucky, ends most tasks within five seconds and refines its dao heart without an ad.
/// Clearing `IsTestGroup` makes it an ordinary character.
std::shared_ptr<Data::Player> MakeLateGamePlayer(std::int64_t now);

}
