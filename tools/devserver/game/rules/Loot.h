#pragma once

#include "data/player/Stacks.h"
#include "tools/devserver/game/rules/Turn.h"

#include <fmt/core.h>

#include <map>

// What dao fruits and fate grids have in common: both come by chance, in a quality, and break down into stacks.

namespace Vantrel::DevServer
{

/// What a run of fusions or forgings yields: the best piece whole, and the others as stacks.
struct Haul
{
    int BestQuality = 0;
    /// Counts by quality.
    std::map<int, int> Rest;
};

Haul RollHaul(Random& random, int times);

/// How many fusions or forgings an automatic run makes at a location where `used` were made today.
int GetAutoRunLength(const Player& player, int locationId, int used);

/// How long the fusions or forgings of a task take.
double GetRunSeconds(const Player& player, const VantrelTask& task);

/// Adds the rest of a haul to the thoughts or souls, and gives the stacks as a message lists them.
std::vector<std::string> StackRest(const Haul& haul, int locationId, auto& stacks)
{
    std::vector<std::string> entries;
    for (const auto& [quality, count] : haul.Rest)
    {
        AddToStack(stacks, locationId, quality, count);
        entries.push_back(fmt::format("{}:{}:{}", locationId, quality, count));
    }
    return entries;
}

/// What a request asks to have done with a stack of thoughts or souls.
struct StackOrder
{
    int LocationId = 0;
    int Quality = 0;
    int Count = 0;
};

inline StackOrder GetStackOrder(const Turn& turn)
{
    return {turn.Id(), turn.Quality(), turn.Count()};
}

/// A new fruit or grid with an id that the player's others do not have.
DaoGuoItem RollDaoGuo(Random& random, const Player& player, int locationId, int quality);
MingGeItem RollMingGe(Random& random, const Player& player, int locationId, int quality);

}
