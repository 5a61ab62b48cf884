#pragma once

#include "data/core/Error.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The lookups that serve every table and list. A `Find…` may find nothing; a `Get…` throws then and names its caller.
// In a list of values they give a pointer or a reference into the list, in a list of shared pointers a shared pointer.

namespace Vantrel::Data
{

/// The first element that matches, or null.
template <typename List>
auto FindIf(List& list, auto&& matches)
{
    if constexpr (requires { list.begin()->use_count(); })
    {
        for (const auto& element : list)
            if (matches(*element))
                return element;
        return typename List::value_type{};
    }
    else
    {
        for (auto& element : list)
            if (matches(element))
                return &element;
        return decltype(&*list.begin()){};
    }
}

/// The first element that matches; `what` names it in the error.
template <typename List>
decltype(auto) GetIf(List& list, auto&& matches, std::string_view what,
                     std::source_location place = std::source_location::current())
{
    auto found = FindIf(list, matches);
    if (!found)
        throw Error("Missing " + std::string(what), place);
    if constexpr (std::is_pointer_v<decltype(found)>)
        return *found;
    else
        return found;
}

/// The first element with that `Id`, or null.
template <typename List>
auto FindById(List& list, int id)
{
    return FindIf(list, [id](const auto& element) { return element.Id == id; });
}

/// The first element with that `Id`.
template <typename List>
decltype(auto) GetById(List& list, int id, std::source_location place = std::source_location::current())
{
    auto found = FindById(list, id);
    if (!found)
        throw Error("Missing id " + std::to_string(id), place);
    if constexpr (std::is_pointer_v<decltype(found)>)
        return *found;
    else
        return found;
}

/// The item with that id, which is appended when it is new.
template <typename Item>
std::shared_ptr<Item> FindOrAppend(std::vector<std::shared_ptr<Item>>& items, int id)
{
    const auto known = FindById(items, id);
    return known ? known : items.emplace_back(std::make_shared<Item>(Item{.Id = id}));
}

/// The element at a position, counted from 0.
template <typename List>
auto& GetAt(List& list, std::int64_t index, std::source_location place = std::source_location::current())
{
    if (index < 0 || index >= std::ssize(list))
        throw Error("Missing entry " + std::to_string(index), place);
    return list[static_cast<std::size_t>(index)];
}

/// The value of a field or task that may be absent.
template <typename T>
const T& Required(const std::optional<T>& field, std::source_location place = std::source_location::current())
{
    if (!field)
        throw Error("Missing value", place);
    return *field;
}

}
