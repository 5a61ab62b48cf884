/*
 * Fills the talent list from the race's table rows and derives each talent's percentages from its
 * level.
 */
#include "data/player/combat/TianFu.h"

#include "data/core/Arithmetic.h"
#include "data/player/IRestorable.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

void TianFuItem::Restore()
{
    constexpr float addBuff = 2.2F;
    Buff = static_cast<float>(Level) * addBuff;
    // Level 3 gives 6.6 now and 8.8 next.
    NextBuff = static_cast<float>(Add(Level, 1)) * addBuff;
}

void TianFu::Restore(int zhongZuId)
{
    if (zhongZuId > 0 && Items.empty())
        for (const auto& row : GameData::Instance.TianFus)
            if (row.ZhongZu == zhongZuId)
                Items.push_back(std::make_shared<TianFuItem>(row.Id));
    RestoreAll(Items);
}

}
