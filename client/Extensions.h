#pragma once

#include "data/core/Lookup.h"

#include <iterator>
#include <type_traits>
#include <vector>

/// Operations on lists.
namespace Vantrel::Client::Extensions
{

/// The selector's result for each element, in order.
auto Select(const auto& source, auto&& selector)
{
    std::vector<std::decay_t<decltype(selector(*std::begin(source)))>> results;
    results.reserve(std::size(source));
    for (const auto& element : source)
        results.push_back(selector(element));
    return results;
}

template <typename T>
std::vector<T> Concat(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The first item with that id, or null.
auto GetItemById(const auto& baseItems, int id)
{
    return Data::FindById(baseItems, id);
}

}
