#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Vantrel::Data
{

/// A map from int to int that is walked in the order in which its keys were added.
class IntMap
{
public:
    using value_type = std::pair<int, int>;
    using const_iterator = std::vector<value_type>::const_iterator;

    IntMap() = default;
    IntMap(std::initializer_list<value_type> pairs)
    {
        for (const auto& [key, value] : pairs)
            Add(key, value);
    }

    /// Gives false, and changes nothing, when the key is there already.
    bool Add(int key, int value)
    {
        const bool isNew = values.emplace(key, value).second;
        if (isNew)
            entries.emplace_back(key, value);
        return isNew;
    }

    /// The key's value, or 0.
    int GetOrZero(int key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? 0 : found->second;
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }

private:
    std::vector<value_type> entries;
    std::map<int, int> values;
};

}
