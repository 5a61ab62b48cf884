#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace Vantrel::Data
{

/// The value as a `T`, cut toward zero. What lies outside the range gives the nearest end, and NaN gives 0.
template <std::signed_integral T, std::floating_point From>
constexpr T Saturate(From value)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

/// The value as a `T`; what lies outside the range gives the nearest end.
template <std::signed_integral T, std::integral From>
constexpr T Saturate(From value)
{
    using Limits = std::numeric_limits<T>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    if (std::cmp_greater(value, Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

// Integer arithmetic for figures that come from outside. Each result has the wider operand's type and stops at the
// ends of its range.

template <std::signed_integral A, std::signed_integral B, typename T = std::common_type_t<A, B>>
constexpr T Add(A a, B b)
{
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return sum;
}

template <std::signed_integral A, std::signed_integral B, typename T = std::common_type_t<A, B>>
constexpr T Subtract(A a, B b)
{
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return difference;
}

/// A zero divisor gives 0.
template <std::signed_integral A, std::signed_integral B, typename T = std::common_type_t<A, B>>
constexpr T Divide(A dividend, B divisor)
{
    if (divisor == 0)
        return 0;
    return divisor == -1 ? Subtract(T{0}, dividend) : dividend / divisor;
}

/// A zero divisor gives the dividend.
template <std::signed_integral A, std::signed_integral B, typename T = std::common_type_t<A, B>>
constexpr T Remainder(A dividend, B divisor)
{
    if (divisor == 0)
        return dividend;
    return divisor == -1 ? 0 : dividend % divisor;
}

/// The product of counts and costs, always in 64 bits.
constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b, std::signed_integral auto... more)
{
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t product{};
    if (__builtin_mul_overflow(a, b, &product))
        product = (a < 0) == (b < 0) ? Limits::max() : Limits::min();
    if constexpr (sizeof...(more) == 0)
        return product;
    else
        return Multiply(product, more...);
}

}
