#pragma once

#include "data/core/Lookup.h"

#include <memory>
#include <vector>

namespace Vantrel::Data
{

/// A part of the player with values that follow from its stored fields and the game data. `Restore` recomputes them;
/// where a row is missing it throws, and what it had recomputed by then stays.
template <typename T>
concept IRestorable = requires(T part) { part.Restore(); };

template <IRestorable T>
void RestoreAll(const std::vector<std::shared_ptr<T>>& items)
{
    for (const auto& item : items)
        item->Restore();
}

/// A restored copy of the item with that id, or of a new one while the player has not begun it.
template <IRestorable T>
T CopyOrNew(const std::vector<std::shared_ptr<T>>& items, int id)
{
    const auto known = FindById(items, id);
    T item = known ? *known : T{.Id = id};
    item.Restore();
    return item;
}

}
