#pragma once

#include <cstdint>

/// The figures of the two frame layers. The game server must use the same.
namespace Vantrel::Crypto::ChainConstants
{

inline constexpr int XorKeyLength = 8;
inline constexpr std::uint8_t XorKeyOffset = 37;
inline constexpr std::uint8_t ShiftCount = 7;
inline constexpr int ShiftStep = 3;
inline constexpr std::uint8_t ShiftKeyOffset = 91;

}
