/*
 * Computes the attribute, the previews and the upgrade costs of equipment slots from their id and
 * two levels. The list's Restore creates missing slots, restores each one and raises the recorded
 * maxima. An item's Restore settles the attribute type before the weight, since the weight depends
 * on it.
 */
#include "data/player/combat/ZhuangBei.h"

#include "data/core/Arithmetic.h"
#include "data/helper/Helper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantrel::Data
{

namespace
{

using enum AttributeType;

// Indexed by slot id minus 1, so the order ties each id to its attribute, and the length decides
// how many slots are created.
constexpr std::array SlotAttributes{Attack, Defense, Speed, Attack, Speed, Defense, Dodge, HP, HP, Crit};

/// What a slot's value is multiplied by, at its level and in the preview of the next.
struct Weight
{
    double Now = 1;
    double Next = 1;
};

Weight GetWeight(AttributeType type)
{
    switch (type)
    {
    case Attack:
        return {2.12F, 2.12F};
    case Defense:
        return {2.19F, 2.19F};
    case HP:
        return {20.1F, 20.1F};
    case Speed:
        return {1.5, 1.58F};
    default:
        return {};
    }
}

double GetBaseValue(int level)
{
    // The division is done in floating point, so levels between multiples of three still count.
    // Level 3 gives 1 + 60 = 61.
    const double third = static_cast<float>(level) / 3;
    return std::pow(third, double{3.8F}) + 20.0 * level;
}

}

void ZhuangBeiItem::Restore()
{
    const int nextLevel = Add(Level, 1);
    const int nextQiangHuaLevel = Add(QiangHuaLevel, 1);

    // Subtracting 1 first keeps level 10 in stage 1 and starts stage 2 at level 11.
    BigLevel = Subtract(Level, 1) / 10 + 1;
    SubLevel = Helper::GetSubLevel(Level, 10);
    // An id outside the table leaves the attribute type as it was.
    if (Id >= 1 && Id <= std::ssize(SlotAttributes))
        AttributeType = SlotAttributes[Id - 1];

    QiangHuaAttribute = std::pow(1.1, QiangHuaLevel);
    NextQiangHuaAttribute = std::pow(1.1, nextQiangHuaLevel);
    const Weight weight = GetWeight(AttributeType);
    Attribute = QiangHuaAttribute * GetBaseValue(Level) * weight.Now;
    // Uses the current strengthening factor, so the preview shows the effect of a level alone.
    NextAttribute = QiangHuaAttribute * GetBaseValue(nextLevel) * weight.Next;

    NeedQiangHuaShi = Saturate<std::int64_t>(std::pow(1.7, nextQiangHuaLevel) * 20);
    NeedDunWuEnhance = Saturate<int>(Multiply(12, nextQiangHuaLevel));
    NeedQiLing = Saturate<std::int64_t>(std::pow(nextLevel, 2.8) * 4);
    // At level 20 the stage is 2, so the cost is 21 * (2 / 2 + 1) = 42. The integer division
    // raises the multiplier at every second stage.
    NeedDunWuUpgrade = Saturate<int>(Multiply(nextLevel, BigLevel / 2 + 1));
}

void ZhuangBei::Restore()
{
    if (Items.empty())
        for (int id = 1; id <= std::ssize(SlotAttributes); ++id)
            Items.push_back(std::make_shared<ZhuangBeiItem>(id));

    for (const auto& item : Items)
    {
        item->Restore();
        MaxLevel = std::max(MaxLevel, item->Level);
        MaxQiangHuaLevel = std::max(MaxQiangHuaLevel, item->QiangHuaLevel);
    }
}

}
