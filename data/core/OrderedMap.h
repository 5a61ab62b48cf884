#pragma once

#include "data/core/Error.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Vantrel::Data
{

/// A map that is walked in the order in which its keys were first met. Adding a key moves the entries.
template <typename K, typename V>
class OrderedMap
{
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    /// The key's value; a new key is appended with a default value.
    V& operator[](const K& key)
    {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew)
            entries.emplace_back(key, V());
        return entries[position->second].second;
    }

    /// The key's value, or null.
    const V* Find(const K& key) const
    {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }

    /// The key's value; throws when there is none.
    const V& Get(const K& key, std::source_location place = std::source_location::current()) const
    {
        const V* value = Find(key);
        if (!value)
            throw Error("Missing key", place);
        return *value;
    }

    bool contains(const K& key) const { return positions.contains(key); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    void clear() { *this = {}; }

private:
    std::vector<value_type> entries;
    std::map<K, std::size_t> positions;
};

}
