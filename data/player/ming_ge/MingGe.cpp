/*
 * Rebuilds the totals of the fate grids and the groups of fate souls from the saved items. Each
 * grid contributes the buffs of its active item, so the items have to be restored before the
 * totals are summed.
 */
#include "data/player/ming_ge/MingGe.h"

#include "data/helper/Helper.h"
#include "data/player/IRestorable.h"
#include "data/player/Stacks.h"

namespace Vantrel::Data
{

void MingGeMainItem::Restore()
{
    RestoreAll(Items);
}

double MingGeMainItem::GetBuff(BuffType type) const
{
    const auto active = FindIf(Items, [](const MingGeItem& item) { return item.IsActive; });
    return active ? active->GetBuff(type) : 0;
}

void MingGe::Restore()
{
    MingHunCount = CountStacked(MingHunItems);
    MingHunLocations = GroupByLocation(MingHunItems);

    TotalBuffs.clear();
    RestoreAll(Items);
    using enum BuffType;
    for (const BuffType type : {Exp, DaoXin, XianYuan, DaoYin, WuXing, Time})
    {
        const bool isPercentage = type == Exp || type == Time;
        double sum = 0;
        for (const auto& grid : Items)
            sum += isPercentage ? grid->GetBuff(type) : Saturate<int>(grid->GetBuff(type));
        // Percentages add up to a factor, so 30 and 20 give 1.5. Amounts stay a plain sum and are
        // made integers grid by grid, before the adding.
        TotalBuffs.push_back({type, Number(isPercentage ? sum / 100 + 1 : sum)});
    }
    TotalBuffStrings = Helper::GetBuffAndString(TotalBuffs, true).BuffString;
}

void MingGe::AddMingHun(int locationId, int quality, int count)
{
    AddToStack(MingHunItems, locationId, quality, count);
}

}
