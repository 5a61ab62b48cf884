#pragma once

#include "data/core/Error.h"
#include "data/tables/BaseData.h"

#include <memory>

namespace Vantrel::Client::UI
{

/// What a screen keeps of an item, a record, a row of the game data or a child screen. It shares an item, so a handler
/// may remove that from the player meanwhile. Using an empty one throws; one stays empty after a start that failed
/// half-way.
template <typename T>
class Ref
{
public:
    Ref() = default;

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(std::shared_ptr<U> item) : target(std::move(item))
    {}

    /// A row of the game data lives for the whole run and needs no owner.
    template <std::derived_from<Data::BaseData> Row>
    Ref(const Row& row) : target(std::shared_ptr<void>(), &row)
    {}

    explicit operator bool() const { return target != nullptr; }

    T& operator*() const
    {
        if (!target)
            throw Data::Error("Missing item");
        return *target;
    }

    T* operator->() const { return &**this; }

private:
    std::shared_ptr<T> target;
};

}
