/*
 * Rolls what fusions and forgings yield. RollHaul draws a quality for each piece and keeps the
 * best, while RollDaoGuo and RollMingGe make a whole item of a given quality. They only read the
 * player, so an item must be stored there before the next one is rolled, or both get the same id.
 */
#include "tools/devserver/game/rules/Loot.h"

namespace Vantrel::DevServer
{

namespace
{

constexpr int KindsPerLocation = 9;
/// The attributes of a fruit and the buffs of a grid are both numbered from 1 to this.
constexpr int PropertyCount = 6;

int RollQuality(Random& random)
{
    double total = 0;
    for (const DaoGuoData& row : Tables.DaoGuos)
        total += row.AcquisitionProbability;
    // The weights need no fixed sum. With 6, 3 and 1 and a fraction of 0.7, the roll is 7: the
    // first row leaves 1, and the second takes it below zero and is chosen.
    double roll = random.Fraction() * total;
    for (const DaoGuoData& row : Tables.DaoGuos)
        if (roll -= row.AcquisitionProbability; roll < 0)
            return row.Id;
    return 1;
}

/// As many different properties as the quality has.
std::vector<int> RollProperties(Random& random, int quality)
{
    std::vector<int> properties(std::clamp(GetById(Tables.DaoGuos, quality).BuffPropertiesCount, 1, PropertyCount));
    // Counting on from a random start keeps the properties distinct: three from a start of 4 are
    // 5, 6 and 1. This holds because the count is at most PropertyCount.
    int next = random.Between(0, PropertyCount - 1);
    for (int& property : properties)
        property = next++ % PropertyCount + 1;
    return properties;
}

int GetNextId(const auto& items, int atLeast = 1)
{
    for (const auto& item : items)
        atLeast = std::max(atLeast, Add(item->Id, 1));
    return atLeast;
}

}

Haul RollHaul(Random& random, int times)
{
    Haul haul{.BestQuality = RollQuality(random)};
    for (int made = 1; made < times; ++made)
    {
        const int quality = RollQuality(random);
        // The lesser of the two goes to the rest, so qualities 2, 3 and 1 keep the 3 and leave one
        // 2 and one 1.
        ++haul.Rest[std::min(quality, haul.BestQuality)];
        haul.BestQuality = std::max(quality, haul.BestQuality);
    }
    return haul;
}

int GetAutoRunLength(const Player& player, int locationId, int used)
{
    const int allowance = Divide(player.DaoXin.TotalCount, GetById(Tables.DaoXins, locationId).MixTianDao);
    return std::min(Subtract(allowance, used), player.GongFa.GetDaoShuBuff(GongFa::RongTian));
}

// The unused player is there to fit the signature of TaskKind::GetSeconds.
double GetRunSeconds(const Player&, const VantrelTask& task)
{
    return static_cast<double>(GetById(Tables.DaoXins, task.Id).MixTianDaoTime) * task.TotalTimes;
}

DaoGuoItem RollDaoGuo(Random& random, const Player& player, int locationId, int quality)
{
    // Each location has its own nine types, 10 to 18 for location 2.
    return {.Id = GetNextId(player.DaoGuo.Items),
            .Quality = quality,
            .Type = (locationId - 1) * KindsPerLocation + random.Between(1, KindsPerLocation),
            .AttributeTypes = RollProperties(random, quality)};
}

MingGeItem RollMingGe(Random& random, const Player& player, int locationId, int quality)
{
    MingGeItem grid{.LocationId = locationId, .Quality = quality, .Type = random.Between(1, KindsPerLocation)};
    // Goes through every location, so that the id is above those of the grids in all of them.
    for (const auto& location : player.MingGe.Items)
        grid.Id = GetNextId(location->Items, std::max(grid.Id, 1));
    for (const int property : RollProperties(random, quality))
        grid.BuffItems.push_back(std::make_shared<MingGeBuffItem>(MingGeBuffItem{
            .Id = GetNextId(grid.BuffItems), .BuffType = BuffType{property}, .Progress = random.Between(0, 30)}));
    return grid;
}

}
