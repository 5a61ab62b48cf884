/*
 * Computes the effects of the dao arts and the totals over the techniques. Restore lets the base
 * class rebuild the buffs, then restores each technique and sums its holy words and what they
 * cost. The effects of the arts are not stored but worked out from the saved levels on each call.
 */
#include "data/player/practice/GongFa.h"

#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Vantrel::Data
{

namespace
{

int GetDaoShuEffect(int id, int level)
{
    if (id == GongFa::ShengYan)
        return Add(level, level);
    if (id == GongFa::ShenHun)
        return level;

    // The two arts above return before this lookup, so they need no row.
    const int buff = GetById(GameData::Instance.DaoShus, id).Buff;
    if (id == GongFa::ShiJian)
        return Saturate<int>(std::pow(1.05, level) * buff);
    // A table buff of 3 at level 4 gives 3 * 4 * 4 = 48.
    return Saturate<int>(Multiply(buff, level, level));
}

}

void GongFa::Restore()
{
    BaseFeature::Restore();
    CostShengYanCount = UsedShengYanCount = 0;
    for (const auto& item : DaoFaItems)
    {
        item->Restore();
        CostShengYanCount = Add(CostShengYanCount, item->ShengYanCount);
        UsedShengYanCount =
            Saturate<int>(UsedShengYanCount + Multiply(Helper::GetShengYanCost(item->Id), item->ShengYanCount));
        // Unlike the two sums, this is not reset, because it keeps the highest place ever reached.
        MaxShengYanOrder = std::max(MaxShengYanOrder, item->OrderId);
    }
}

int GongFa::GetDaoShuBuff(int id) const
{
    return GetDaoShuEffect(id, Extensions::GetValue(DaoShuItems, id));
}

int GongFa::GetDaoShuNextBuff(int id) const
{
    return GetDaoShuEffect(id, Add(Extensions::GetValue(DaoShuItems, id), 1));
}

int GongFa::GetXunDaoMilliSeconds() const
{
    // Five minutes for each known technique and the one sought: 900,000 with two known.
    return Saturate<int>(Multiply(300'000, std::ssize(DaoFaItems) + 1));
}

int GongFa::GetMaxDaoFaPoints() const
{
    const auto next = std::ssize(DaoFaItems) + 1;
    // With two known, the search counts up to 300 * 3 * 3 = 2700.
    return Saturate<int>(Multiply(300, next, next));
}

std::string GongFa::GetDaoFaSummary() const
{
    return fmt::format("{}/{}({}/{})", DaoFaItems.size(), GameData::Instance.DaoFas.size(), XunDaoPoints,
                       GetMaxDaoFaPoints());
}

}
