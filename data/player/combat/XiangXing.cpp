/*
 * Derives each affinity's buffs and relations from its id, its level and the game tables. The
 * list's Restore first ensures that items exist, then restores them while picking the active
 * element, and last looks up what that element restrains and assists.
 */
#include "data/player/combat/XiangXing.h"

#include "data/core/Lookup.h"
#include "data/tables/GameData.h"

#include <cmath>

namespace Vantrel::Data
{

double GetXiangXingBuff(double baseBuff, double level)
{
    // The curve is 1 at level 1, so a base of 50 gives 5 there, and level 0 gives 0.
    return baseBuff * std::pow(level, 1.8) / 10;
}

void XiangXingItem::Restore()
{
    Type = static_cast<XiangXingType>(Id);
    RestrainedType = GetRestrainedType(Type);
    AssitType = GetAssitType(Type);

    const auto& row = GetById(GameData::Instance.XiangXings, Id);
    PrimaryAttribute = row.PrimaryAttribute;
    PrimaryBuff = GetXiangXingBuff(row.PrimaryBuff, Level);
    NextPrimaryBuff = GetXiangXingBuff(row.PrimaryBuff, Level + 1.0);
    SecondaryAttribute = row.SecondaryAttribute;
    SecodaryBuff = GetXiangXingBuff(row.SecodaryBuff, Level);
    NextSecodaryBuff = GetXiangXingBuff(row.SecodaryBuff, Level + 1.0);
}

void XiangXing::Restore()
{
    if (Items.empty())
        for (const auto& row : GameData::Instance.XiangXings)
            FindOrAppend(Items, row.Id);

    int highestLevel = 0;
    for (const auto& item : Items)
    {
        item->Restore();
        // The item must be restored first, because its type is derived there. The strict
        // comparison keeps the earlier of equals: levels 3, 5, 5 pick the second item.
        if (item->Level > highestLevel)
        {
            ActiveXiangXingType = item->Type;
            highestLevel = item->Level;
        }
    }
    RestrainedType = GetRestrainedType(ActiveXiangXingType);
    AssitType = GetAssitType(ActiveXiangXingType);
}

}
