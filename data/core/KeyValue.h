#pragma once

#include "data/core/Arithmetic.h"
#include "data/core/Enums.h"
#include "data/core/Lookup.h"
#include "data/core/Number.h"

#include <string>
#include <vector>

namespace Vantrel::Data
{

template <typename K>
constexpr K DefaultKey{};
template <>
inline constexpr BuffType DefaultKey<BuffType> = BuffType::Exp;

template <typename K, typename V>
struct KeyValue
{
    K Key = DefaultKey<K>;
    V Value{};

    bool operator==(const KeyValue&) const = default;

    static void Fields(auto& self, auto&& field)
    {
        field("Key", self.Key);
        field("Value", self.Value);
    }
};

using KVIntInt = KeyValue<int, int>;
using KVIntString = KeyValue<int, std::string>;
using KVBuffTypeNumber = KeyValue<BuffType, Number>;

/// `Exp` and `Time` are percentages in the game data and factors once applied; the other types are amounts.
using BuffList = std::vector<KVBuffTypeNumber>;

/// The key, a comma, a space and the value.
std::string ToString(const KVIntInt& pair);
std::string ToString(const KVIntString& pair);
std::string ToString(const KVBuffTypeNumber& pair);

/// Lists of pairs. Of two equal keys the first wins.
namespace Extensions
{

/// The pair with that key, or null.
auto* Get(auto& keyValues, const auto& key)
{
    return FindIf(keyValues, [&](const auto& pair) { return pair.Key == key; });
}

bool ContainsKey(const auto& keyValues, const auto& key)
{
    return Get(keyValues, key) != nullptr;
}

/// The key's value; zero or empty when there is none.
auto GetValue(const auto& keyValues, const auto& key)
{
    const auto* pair = Get(keyValues, key);
    return pair ? pair->Value : decltype(pair->Value){};
}

/// Adds each value of `others` to the pair of `source` with its key, or appends the pair.
template <typename K>
void AppendValues(std::vector<KeyValue<K, int>>& source, const std::vector<KeyValue<K, int>>& others)
{
    for (const auto& other : others)
        if (auto* pair = Get(source, other.Key))
            pair->Value = Add(pair->Value, other.Value);
        else
            source.push_back(other);
}

}

}
