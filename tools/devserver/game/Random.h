#pragma once

#include "data/core/Lookup.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace Vantrel::DevServer
{

/// The game's dice. The same seed gives the same throws.
class Random
{
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    /// Both ends included; `low` when `high` is below it.
    template <std::integral T>
    T Between(T low, T high)
    {
        return std::uniform_int_distribution<T>(low, std::max(low, high))(engine);
    }

    /// From 0 to below 1.
    double Fraction() { return std::uniform_real_distribution<double>()(engine); }

    /// Throws for an empty list.
    const auto& Pick(const auto& list) { return Data::GetAt(list, Between<std::int64_t>(0, std::ssize(list) - 1)); }

private:
    std::mt19937 engine;
};

}
