/*
 * Derives the elements, costs and effect of a technique from its table row and its saved stage and
 * level. Restore first turns stage and level into one total level, on which the costs and the
 * effect then depend. The formula of the effect follows the kind of technique, and the battle
 * counters start again at 0.
 */
#include "data/player/practice/DaoFaItem.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/player/combat/XiangXing.h"
#include "data/tables/GameData.h"

#include <cmath>

namespace Vantrel::Data
{

namespace
{

/// The effect of a hindering or supporting technique.
double GetStatusEffect(int id, double level)
{
    switch (id)
    {
    case 13:
        return std::pow(level, 0.5) * 1.5;
    case 14:
    case 15:
        return std::pow(level, 0.6) * 1.9;
    case 18:
        return std::pow(level, 0.6) * 1.5;
    default:
        return std::pow(level, 0.6) * 2.5;
    }
}

}

void DaoFaItem::Restore()
{
    BattleUsedCount = ActiveCount = UsedActiveCount = 0;

    const auto& row = GetById(GameData::Instance.DaoFas, Id);
    Name = row.Name;
    XiangXingType = static_cast<Data::XiangXingType>(row.XiangXingType);
    RestrainedType = GetRestrainedType(XiangXingType);
    AssitType = GetAssitType(XiangXingType);
    // Stage 3 is full at level 30.
    IsFull = Level >= Multiply(BigLevel, 10);
    IsFullBigLevel = BigLevel > 8;

    const auto& element = GetById(GameData::Instance.XiangXings, row.XiangXingType);
    Attribute = element.PrimaryAttribute;
    // The earlier stages have 10, 20, 30 and so on levels, which add up to 5 * n * (n - 1) before
    // stage n. Level 4 of stage 3 thus counts as 30 + 4 = 34.
    TotalLevel = BigLevel < 1 ? Level : Saturate<int>(Add(Level, Multiply(5, BigLevel, BigLevel - 1)));
    const int nextLevel = Add(TotalLevel, 1);
    NeedDaoYin = Saturate<int>(Multiply(2, nextLevel));
    NeedQianNeng = Saturate<int>(Multiply(150, Saturate<int>(std::pow(nextLevel, 1.8))));
    NeedDunWuDian = Saturate<int>(Multiply(8, nextLevel));
    DaoFaType = static_cast<Data::DaoFaType>(row.Type);
    // Leaving only here lets a technique without a level still show the costs of its first one: 2,
    // 150 and 8.
    if (TotalLevel <= 0)
        return;

    // Both values come from the same formula, so they differ only by the one level.
    const auto setEffect = [&](auto&& atLevel) {
        Buff = atLevel(TotalLevel);
        NextBuff = atLevel(nextLevel);
    };
    switch (DaoFaType)
    {
    case DaoFaType::ZhangAi:
    case DaoFaType::FuZhu:
        setEffect([&](double level) { return GetStatusEffect(Id, level); });
        break;
    case DaoFaType::BeiDong:
        setEffect([&](double level) { return GetXiangXingBuff(element.PrimaryBuff, level); });
        break;
    case DaoFaType::ShangHai:
        setEffect([](double level) { return std::pow(level, 1.6) / 35 + 50; });
        break;
    }
}

}
