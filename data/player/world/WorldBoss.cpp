/*
 * Keeps the player's fortunes stacked by location and level: adding merges into a matching stack
 * or starts one, and consuming takes one off.
 */
#include "data/player/world/WorldBoss.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"

#include <algorithm>

namespace Vantrel::Data
{

void WorldBoss::AddJiYuan(int locationId, int level, int count)
{
    const auto matches = [&](const JiYuanItem& item) { return item.LocationId == locationId && item.Level == level; };
    if (const auto stack = FindIf(JiYuan, matches))
        stack->Count = Add(stack->Count, count);
    else
        JiYuan.push_back(std::make_shared<JiYuanItem>(locationId, level, count));
}

void WorldBoss::ConsumeJiYuan(const std::shared_ptr<JiYuanItem>& jiYuanItem)
{
    jiYuanItem->Count = Subtract(jiYuanItem->Count, 1);
    // The search compares pointers, not location and level, so only this very stack can be erased.
    if (const auto position = std::ranges::find(JiYuan, jiYuanItem); position != JiYuan.end() && jiYuanItem->Count == 0)
        JiYuan.erase(position);
}

}
