/*
 * Measures `Player::Restore` on a player who owns as much as the sample game data offers. The
 * helpers fill the player's lists straight from the tables, without playing through the game's own
 * steps. The level, `ZhongZu` and `LunHui` are set first, then the lists, and only the restoring
 * is timed and counted.
 */
#include "bench/AllocationCounter.h"
#include "data/player/Player.h"
#include "data/tables/GameData.h"
#include "tests/support/SampleGameData.h"

namespace Vantrel::Bench
{
namespace
{

using namespace Data;

// A braced initializer has no type to deduce from, so `Item` comes from the list alone. That is
// what lets callers write just `{.Id = 1}`.
template <typename Item>
void Append(std::vector<std::shared_ptr<Item>>& items, Item item)
{
    items.push_back(std::make_shared<Item>(std::move(item)));
}

void CompletePractice(Player& player, const GameData& data)
{
    // Each step is entered at its `MaxCount`, so none is left to make.
    for (BaseFeature* feature : player.GetFeatures())
        for (const auto& step : Helper::GetBuffFeatures(feature->FeatureType))
            feature->MadeItems.push_back({step.Id, step.MaxCount});
    for (const auto& art : data.DaoShus)
        player.GongFa.DaoShuItems.push_back({art.Id, 30});
    for (const auto& technique : data.DaoFas)
        Append(player.GongFa.DaoFaItems, {.Id = technique.Id, .Level = 90, .BigLevel = 9});
}

void CompleteLocations(Player& player, const GameData& data)
{
    // `MadeItems` is a count here, so the number of sub-items means that all of them are made.
    for (const auto& heart : data.DaoXins)
        Append(player.DaoXin.DaoXinItems, {.Id = heart.Id, .MadeItems = static_cast<int>(heart.SubItems.size())});
    for (const auto& land : data.XianYuans)
        Append(player.XianYuan.Items, {.Id = land.Id, .MadeItems = static_cast<int>(land.SubItems.size())});
    for (const auto& land : data.JinDis)
        Append(player.JinDi.Items, {.Id = land.Id, .ZhongZuId = land.ZhongZu, .TiaoZhanLevel = land.LayersCount});
    // One of each quality for each location: 3 locations and 4 qualities would give 12 calls of
    // each kind.
    for (const auto& location : data.Locations)
        for (const auto& quality : data.DaoGuos)
        {
            player.DaoGuo.AddDaoNian(location.Id, quality.Id, 1);
            player.MingGe.AddMingHun(location.Id, quality.Id, 1);
        }
}

void CompleteFruitsAndGrids(Player& player, int quality)
{
    const LocationData& location = player.Location();
    // Ids start at 1 and the active ones come first. With 5 places of which 3 may be active, ids 1
    // to 3 are active and 4 and 5 are not.
    for (int id = 1; id <= location.HasDaoGuoCount; ++id)
        Append(player.DaoGuo.Items,
               {.Id = id, .Quality = quality, .Type = id, .IsActive = id <= location.ActiveDaoGuoCount});

    // The loop below fills only the grids that exist once this call has returned.
    player.PresetProperties();
    for (const auto& grid : player.MingGe.Items)
        for (int id = 1; id <= MingGe::MaxMingGe; ++id)
        {
            // Only the first item of each grid is active. Its six buffs are added before it is
            // moved into the grid.
            MingGeItem item{.Id = id, .LocationId = grid->Id, .Quality = quality, .Type = id, .IsActive = id == 1};
            for (int type = 1; type <= 6; ++type)
                Append(item.BuffItems, {.Id = type, .BuffType = static_cast<BuffType>(type), .Progress = 100});
            Append(grid->Items, std::move(item));
        }
}

/// A player at the last level with everything made. The aim is a tenth of a frame, 1667 µs.
void RestoreLateGamePlayer(benchmark::State& state)
{
    Testing::LoadSampleGameData();
    const GameData& data = GameData::Instance;
    Player player;
    player.Level = player.Exp.Level = static_cast<int>(data.Levels.size());
    player.ZhongZu.Id = data.ZhongZus.front().Id;
    player.LunHui.LunHuis = {data.LunHuis.back().Id};
    CompletePractice(player, data);
    CompleteLocations(player, data);
    CompleteFruitsAndGrids(player, data.DaoGuos.back().Id);

    // Created after the player is built, so that the allocations of the setup are not counted.
    const AllocationCounter counter;
    // The same player is restored each time, so from the second iteration on it starts out already
    // restored.
    for ([[maybe_unused]] auto iteration : state)
        player.Restore();
    counter.Report(state);
}
BENCHMARK(RestoreLateGamePlayer)->Unit(benchmark::kMicrosecond);

}
}
