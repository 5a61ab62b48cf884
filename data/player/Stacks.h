#pragma once

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/core/OrderedMap.h"
#include "data/player/BaseItem.h"

#include <memory>
#include <vector>

namespace Vantrel::Data
{

/// The first stack of that location and quality, or null.
template <std::derived_from<BaseItem> Item>
std::shared_ptr<Item> FindStack(const std::vector<std::shared_ptr<Item>>& stacks, int locationId, int quality)
{
    return FindIf(stacks, [&](const Item& item) { return item.LocationId == locationId && item.Quality == quality; });
}

/// Adds to the first stack of that location and quality, or starts a new one.
template <std::derived_from<BaseItem> Item>
void AddToStack(std::vector<std::shared_ptr<Item>>& stacks, int locationId, int quality, int count)
{
    auto stack = FindStack(stacks, locationId, quality);
    if (!stack)
    {
        stack = stacks.emplace_back(std::make_shared<Item>());
        stack->LocationId = locationId;
        stack->Quality = quality;
    }
    stack->Count = Add(stack->Count, count);
}

/// Takes from the stack of that location and quality, which leaves the list once it is empty.
template <std::derived_from<BaseItem> Item>
void TakeFromStack(std::vector<std::shared_ptr<Item>>& stacks, int locationId, int quality, std::int64_t count)
{
    const auto matches = [&](const Item& item) { return item.LocationId == locationId && item.Quality == quality; };
    const auto stack = GetIf(stacks, matches, "stack");
    stack->Count = Saturate<int>(Subtract(stack->Count, count));
    if (stack->Count <= 0)
        std::erase(stacks, stack);
}

template <std::derived_from<BaseItem> Item>
int CountStacked(const std::vector<std::shared_ptr<Item>>& stacks)
{
    int total = 0;
    for (const auto& stack : stacks)
        total = Add(total, stack->Count);
    return total;
}

template <std::derived_from<BaseItem> Item>
OrderedMap<int, std::vector<std::shared_ptr<Item>>> GroupByLocation(const std::vector<std::shared_ptr<Item>>& stacks)
{
    OrderedMap<int, std::vector<std::shared_ptr<Item>>> groups;
    for (const auto& stack : stacks)
        groups[stack->LocationId].push_back(stack);
    return groups;
}

}
