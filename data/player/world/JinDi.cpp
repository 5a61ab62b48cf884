/*
 * Works out which layers of the forbidden lands the reputation opens, and turns the cleared layers
 * into two factors. The reputations must be restored before the lands, which read their values.
 */
#include "data/player/world/JinDi.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/tables/GameData.h"

#include <algorithm>
#include <unordered_set>

namespace Vantrel::Data
{

void JinDiItem::Restore(int zhongZuShengWang)
{
    constexpr int shengWangInterval = 30;

    const auto& firstLand = GetIf(
        GameData::Instance.JinDis, [&](const JinDiData& row) { return row.ZhongZu == ZhongZuId; }, "forbidden land");
    // This relies on consecutive ids and equal layer counts within a race. With 10 layers each,
    // the third land has 20 before it and needs reputation 600 and level 321.
    const int earlierLayers = Saturate<int>(Multiply(Subtract(Id, firstLand.Id), firstLand.LayersCount));
    RequireShengWang = Saturate<int>(Multiply(shengWangInterval, earlierLayers));
    RequiredLevel = Add(earlierLayers, JinDi::ActivedLevel);

    const int surplus = Subtract(zhongZuShengWang, RequireShengWang);
    // Each full 30 points of surplus open one layer: 95 open 3, and 0 opens none.
    ExploredLevel = surplus < 0 ? 0 : std::min(surplus / shengWangInterval, firstLand.LayersCount);
}

void JinDi::Restore(int playerZhongZuId, const ShengWang& shengWang)
{
    std::unordered_set<int> seen;
    std::erase_if(Items, [&](const auto& land) { return !seen.insert(land->Id).second; });

    TaotalTiaoZhanCount = 0;
    for (const auto& land : Items)
    {
        land->Restore(shengWang.GetShengWangValue(land->ZhongZuId, playerZhongZuId));
        TaotalTiaoZhanCount = Add(TaotalTiaoZhanCount, std::min(land->ExploredLevel, land->TiaoZhanLevel));
    }
}

double JinDi::GetTimeRatio() const
{
    // 100 cleared layers give 0.99 here and 1.1 for the fruits.
    return 1 - 0.0001 * TaotalTiaoZhanCount;
}

double JinDi::GetDaoGuoRatio() const
{
    return 1 + 0.001 * TaotalTiaoZhanCount;
}

}
