/*
 * Checks the integer helpers where the plain operators would overflow or be undefined, such as a
 * zero divisor or the smallest int divided by -1.
 */
#include "data/core/Arithmetic.h"

#include <gtest/gtest.h>

namespace Vantrel::Data
{

using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

TEST(Arithmetic, DivisionNeverFails)
{
    EXPECT_EQ(Divide(7, 2), 3);
    EXPECT_EQ(Divide(7, 0), 0);
    EXPECT_EQ(Divide(Int::min(), -1), Int::max());
    EXPECT_EQ(Remainder(7, 0), 7);
    EXPECT_EQ(Remainder(Int::min(), -1), 0);
}

TEST(Arithmetic, ResultsStopAtTheEndsOfTheirRange)
{
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<int>(1e10), Int::max());
    // 2^63 is one more than the largest 64-bit value.
    EXPECT_EQ(Saturate<std::int64_t>(0x1p63), Long::max());
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    EXPECT_EQ(Saturate<int>(Long::min()), Int::min());
    EXPECT_EQ(Add(Int::max(), 1), Int::max());
    EXPECT_EQ(Subtract(Long::min(), 1), Long::min());
    EXPECT_EQ(Multiply(65536, 65536), 4294967296);
    // The true product is near -2^93, so it stops at the lower end.
    EXPECT_EQ(Multiply(Int::max(), Int::max(), -Int::max()), Long::min());
}

}
