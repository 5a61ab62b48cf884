/*
 * Works out places, costs, reputation and dao comprehension from levels and ids. Some functions
 * are plain arithmetic; others read the tables of `GameData::Instance` and depend on these being
 * filled. Levels count from 1 and table rows from 0, which explains the steps of one up and down.
 */
#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantrel::Data::Helper
{

int GetLocationId(int level)
{
    // Taking 1 off first keeps level 100 in location 1 and puts level 101 in location 2.
    return Subtract(level, 1) / 100 + 1;
}

int GetSubLevel(int level, int range)
{
    // With a range of 10, level 10 gives 10 and level 11 starts again at 1.
    return Remainder(Subtract(level, 1), range) + 1;
}

int GetSumValue(int value)
{
    // One of two neighbouring numbers is even, so the halving is exact. The product needs 64 bits:
    // for 65536 the sum is 2147516416, already more than an `int` holds.
    return value < 1 ? 0 : Saturate<int>(Multiply(value, std::int64_t{value} + 1) / 2);
}

int GetShengYanCost(int id)
{
    switch (id)
    {
    case 14:
        return 3;
    case 15:
        return 5;
    default:
        return 1;
    }
}

int GetDefaultShengWang(int targetZhongZuId, int playerZhongZuId)
{
    constexpr int Kindred = 4500;
    constexpr int Neutral = 900;
    constexpr int Hostile = -9000;

    const ZhongZuData* race = FindById(GameData::Instance.ZhongZus, playerZhongZuId);
    // Tested first, so an unknown player race is neutral even towards the same id. After that, a
    // player's own race takes precedence over the hostile list.
    if (!race)
        return Neutral;
    if (targetZhongZuId == playerZhongZuId)
        return Kindred;
    return std::ranges::count(race->HostileRaceIds, targetZhongZuId) > 0 ? Hostile : Neutral;
}

std::int64_t GetBaseDaoHang(int level, bool byYear)
{
    // Growth is 1 up to level 249 and also at 250, where (250 - 212) / 38 = 1, so the curve has no
    // jump. Level 100 gives 1 + 200 = 201 years; at level 288 growth is 2, which adds about 13.9
    // years to the 576.
    const float growth = level <= 249 ? 1 : static_cast<float>(level - 212) / 38;
    const std::int64_t years = Add(Saturate<std::int64_t>(std::pow(double{growth}, 3.8)), Multiply(2, level));
    return byYear ? years : Multiply(years, DaoHangValue::UnitsPerYear);
}

Number GetUpgradeExp(const std::vector<BuffFeatureData>& buffFeatures, const BuffFeatureData& buffFeature, int id,
                     int count)
{
    int levelsPerUpgrade = 1;
    if (id >= 0 && id < std::ssize(buffFeatures))
    {
        // Spreads the levels up to the following step over this step's upgrades. From level 10 to
        // 30 with a `MaxCount` of 10 each upgrade spans 2 levels, so upgrade 3 is priced by level
        // 16. Without a following step the span stays 1.
        const int span = Subtract(GetAt(buffFeatures, id).RequiredLevel, buffFeature.RequiredLevel);
        levelsPerUpgrade = std::max(1, Divide(span, buffFeature.MaxCount));
    }

    const auto& levels = GameData::Instance.Levels;
    // The cap makes a high count use the last level's cost instead of reading past the table.
    const auto level =
        std::min<std::int64_t>(buffFeature.RequiredLevel + Multiply(count, levelsPerUpgrade), std::ssize(levels));
    return GetAt(levels, level - 1).UpgradeExp * buffFeature.CostExpPercentage / 100;
}

const std::vector<BuffFeatureData>& GetBuffFeatures(FeatureType featureType)
{
    // The order must follow `FeatureType` from `LianDan` on, because the enum value less 1 is the
    // index. A new type needs its table here and the range check below widened.
    static constexpr std::array Tables{
        &GameData::DanYaos,  &GameData::Equipments, &GameData::ZiZhis,   &GameData::Bodies,
        &GameData::Souls,    &GameData::GongFas,    &GameData::BenMings, &GameData::ZhenFas,
        &GameData::FuZhous,  &GameData::KuiLeis,    &GameData::ChongWus, &GameData::LiLians,
        &GameData::ZongMens, &GameData::DaoTus,     &GameData::DaoLvs,   &GameData::ZhuanShengs,
    };
    const bool isPractice = featureType >= FeatureType::LianDan && featureType <= FeatureType::ZhuanSheng;
    return GameData::Instance.*GetAt(Tables, isPractice ? static_cast<int>(featureType) - 1 : 0);
}

}
