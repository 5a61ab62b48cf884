/*
 * Turns the saved state of a fate item into its buffs, its coloured names and the costs of
 * refining and recasting it. Restoring an item passes its location and quality down to its buffs.
 * The sums over the buffs read those results, so they are current only after a restore, while the
 * costs are computed on each call.
 */
#include "data/player/ming_ge/MingGeItem.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/player/dao/SubItems.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <cmath>

namespace Vantrel::Data
{

void MingGeBuffItem::Restore(int locationId, int quality)
{
    // Progress 0 gives half of what progress 100 gives: 1.5 against 3 for the experience, before
    // the factor below.
    const double points = Progress + 100.0;
    switch (BuffType)
    {
    case BuffType::Exp:
        Buff = points * 3 / 200;
        break;
    case BuffType::Time:
        Buff = points * 1.5 / 200;
        break;
    case BuffType::WuXing:
        // The conversion to an integer comes before the factor, so the final buff can still have a
        // fraction.
        Buff = Saturate<int>(points * 2 / 200);
        break;
    case BuffType::DaoXin:
    case BuffType::XianYuan:
    case BuffType::DaoYin:
        Buff = Saturate<int>(points * 70 / 200);
        break;
    default:
        // A kind that this client does not know keeps the value it came with, however often it is restored.
        return;
    }
    // The factor is 1 for the lowest quality in the first location that has a grid.
    Buff *= std::pow(1.05, locationId + 3.0 * quality - 10);
}

void MingGeItem::Restore()
{
    for (const auto& buff : BuffItems)
        buff->Restore(LocationId, Quality);

    const int colorId = GetById(GameData::Instance.DaoGuos, Quality).ColorId;
    // Type counts from 1, the stem from 0.
    const std::string name = GetDaDaoStem(LocationId, Subtract(Type, 1));
    FullName = Helper::GetColoredText(name + "之命格·" + Helper::GetLevelNumber(Quality) + "阶", colorId);
    SummaryName = Helper::GetColoredText(fmt::format("{}·{}", name, Quality), colorId);
}

double MingGeItem::GetBuff(BuffType type) const
{
    double sum = 0;
    for (const auto& buff : BuffItems)
        if (buff->BuffType == type)
            sum += buff->Buff;
    return sum;
}

int MingGeItem::GetCuiLianExpCostRate() const
{
    // Location 1 with quality 3 gives 15 + 2 + 9 - 14 = 12.
    return Saturate<int>(CuiLianExpCostBase + Multiply(2, LocationId) + Multiply(3, Quality) - 14);
}

int MingGeItem::GetCuiLianDunWuDianCost() const
{
    return Saturate<int>(CuiLianDunWuDianCostBase + Multiply(8, LocationId) + Multiply(11, Quality) - 56);
}

int MingGeItem::GetChongZhuGongDeCost() const
{
    // Recasting is free while fewer than two recasts are counted. After that, location 4 with
    // quality 6 costs 10 + 3 - 8 = 5.
    return ChongZhuTimes < FreeChongZhuCouunt ? 0 : Add(Add(LocationId, Quality), ChongZhuGongDeBase - 8);
}

}
