/*
 * Keeps the reputation in effect with each race, adding the default for the player's race to what
 * is earned. Restore fills an empty list before it restores the entries, so new ones get their
 * value in the same call.
 */
#include "data/player/world/ShengWang.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

void ShengWangItem::Restore(int playerZhongZuId)
{
    ShengWangValue = Add(ShengWang, Helper::GetDefaultShengWang(ZhongZu, playerZhongZuId));
}

void ShengWang::Restore(int playerZhongZuId)
{
    if (playerZhongZuId > 0 && Items.empty())
        for (const auto& race : GameData::Instance.ZhongZus)
            Items.push_back(std::make_shared<ShengWangItem>(race.Id, 0));
    for (const auto& item : Items)
        item->Restore(playerZhongZuId);
}

int ShengWang::GetShengWangValue(int zhongZuId, int playerZhongZuId) const
{
    const auto item = FindIf(Items, [&](const ShengWangItem& item) { return item.ZhongZu == zhongZuId; });
    return item ? item->ShengWangValue : Helper::GetDefaultShengWang(zhongZuId, playerZhongZuId);
}

}
