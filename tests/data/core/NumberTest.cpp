/*
 * Checks a decimal number kept as a base value, a unit and a power. A unit stands for a factor of
 * 10,000 and twelve units make one power, so the value is BaseValue * 10000^(UnitId + 12 * Power).
 * The constructors normalise, while FromFields keeps the fields as given, which lets the tests
 * feed in fields outside the normal form. The arithmetic cases pass through ExpectFields, which
 * compares the three fields and not the value they stand for.
 */
#include "data/core/Number.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

namespace Vantrel::Data
{
namespace
{

struct Case
{
    const char* What;
    Number Actual;
    double BaseValue = 0;
    int UnitId = 0;
    int Power = 0;
};

void ExpectFields(std::initializer_list<Case> cases)
{
    for (const Case& expected : cases)
    {
        SCOPED_TRACE(expected.What);
        // The tolerance is relative, so an expected 0 must be met exactly.
        EXPECT_NEAR(expected.Actual.BaseValue, expected.BaseValue, std::abs(expected.BaseValue) * 1e-12);
        EXPECT_EQ(expected.Actual.UnitId, expected.UnitId);
        EXPECT_EQ(expected.Actual.Power, expected.Power);
    }
}

TEST(NumberTest, ConstructorsNormalise)
{
    // For the carry, 20000 in unit 11 is 2 in unit 12, which is unit 0 of the next power. For the
    // borrow, 0.5 in unit 0 of power 2 becomes 5000 in unit 11 of power 1.
    ExpectFields({
        {"a fraction", Number(0.5), 0.5},
        {"too small a fraction", Number(0.00005)},
        {"one unit below none", Number(5, -1, 0), 0.0005},
        {"a negative power", Number(5, 0, -1)},
        {"units", Number(-9.8765e8), -9.8765, 2},
        {"a carry into the power", Number(20000, 11, 0), 2, 0, 1},
        {"a borrow from the power", Number(0.5, 0, 2), 5000, 11, 1},
        {"a zero keeps its units", Number(0, 3, 2), 0, 3, 2},
    });
}

TEST(NumberTest, Calculates)
{
    const Number largeZero(0, 5, 1);
    // Three units apart the smaller operand is dropped. A zero must not do this to the other side,
    // however large its units. 1000^401 is 10^1203, that is 25 powers of 10^48 with 1000 left
    // over.
    ExpectFields({
        {"two units apart", Number(1e8) + 5, 1.00000005, 2},
        {"three units apart", Number(5) + Number(1e12), 1, 3},
        {"a sum across a power", Number(5000, 11, 0) + Number(1, 0, 1), 1.5, 0, 1},
        {"a zero on the left", largeZero + 5, 5},
        {"a zero on the right", Number(5) - largeZero, 5},
        {"equal operands", Number(5e4) - 5e4},
        {"a negative difference", Number(3e4) - 5e4, -2, 1},
        {"a product", Number(5000, 7, 1) * Number(4, 6, 0), 2, 2, 2},
        {"a product with zero", largeZero * 5},
        {"a quotient", Number(2, 0, 1) / 4, 5000, 11},
        {"a fraction across a power", Number(9000, 11, 0) / Number(1, 0, 1), 0.9},
        {"no factor", Number(7).Pow(0), 1},
        {"ten factors", Number(2).Pow(10), 1024},
        {"factors beyond a double", Number(1000).Pow(401), 1000, 0, 25},
    });
}

TEST(NumberTest, SurvivesAnyFields)
{
    const Number huge = Number::FromFields(1e300, INT_MAX, INT_MAX);
    const Number tiny = Number::FromFields(1e-300, INT_MIN, INT_MIN);
    const Number notANumber = Number::FromFields(NAN, 0, 0);
    // A result without a finite base, or one below the smallest unit, becomes 0, while a power
    // beyond int stays at INT_MAX.
    ExpectFields({
        {"a zero divisor", Number(5) / 0},
        {"an infinite base", Number(INFINITY)},
        {"adding no number", Number(5) + notANumber, 5},
        {"an overflowing base", huge * huge},
        {"underflowing units", tiny / Number(1, 0, INT_MAX)},
        {"an overflowing power", Number(2, 0, INT_MAX) * Number(3, 0, INT_MAX), 6, 0, INT_MAX},
        {"two billion factors", Number(1e4).Pow(INT_MAX), 1, INT_MAX % 12, INT_MAX / 12},
    });
    EXPECT_EQ(huge.ToDouble(), INFINITY);
    EXPECT_EQ(Number(0, 0, INT_MAX).ToDouble(), 0);
    EXPECT_EQ(notANumber.ToUnitString("", "", 2), "0");
    EXPECT_EQ(Number::FromFields(5, 13, -1).ToUnitString("", "", 2), "5");
}

TEST(NumberTest, OrdersBySignThenUnitsThenBase)
{
    const std::array rising = {Number(-1, 0, 1), Number(-5e8), Number(-4e4), Number(-3e4), Number(0, 7, 1),
                               Number(0.5),      Number(3e4),  Number(4e4),  Number(2e8),  Number(1, 0, 1)};
    for (std::size_t a = 0; a < rising.size(); ++a)
        for (std::size_t b = 0; b < rising.size(); ++b)
        {
            EXPECT_EQ(rising[a] < rising[b], a < b) << a << " " << b;
            EXPECT_EQ(rising[a] <= rising[b], a <= b) << a << " " << b;
        }
    EXPECT_TRUE(Number::Zero.Equal(Number(0, 7, 1)));
    // Both sides are worth 10,000, but the first is normalised to 1 in unit 1 and the second keeps
    // its base of 10000 in unit 0.
    EXPECT_FALSE(Number(1e4).Equal(Number::FromFields(1e4, 0, 0)));
}

TEST(NumberTest, DurationsAreInNormalForm)
{
    EXPECT_TRUE(Number::OneDay.Equal(Number::OneHour * 24));
    EXPECT_TRUE(Number::OneYear.Equal(Number(31'536'000)));
    EXPECT_DOUBLE_EQ(Number::OneYear.ToDouble(), 31'536'000);
}

TEST(NumberTest, ShowsChineseUnits)
{
    // Exact halves go to the even digit: 0.125 gives 0.12 and 12.5 gives 12. With -1 the positive
    // cases keep four significant digits and the negative one four decimals. With 0 a number that
    // has a unit still shows two decimals.
    const std::tuple<Number, int, const char*> cases[] = {
        {Number(12345), 2, "1.23万"},
        {Number(250), 2, "250"},
        {Number(0.125), 2, "0.12"},
        {Number(-0.001), 2, "0"},
        {Number(3, 11, 0), 2, "3载"},
        {Number(1, 0, 1), 2, "1极"},
        {Number(7.8, 3, 2), 2, "7.8兆极·2"},
        {Number(1234.56), -1, "1235"},
        {Number(123.456), -1, "123.5"},
        {Number(1.23456), -1, "1.235"},
        {Number(-123.45678), -1, "-123.4568"},
        {Number(12.5), 0, "12"},
        {Number(123456), 0, "12.35万"},
    };
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(number.ToUnitString("", "", decimals), text);
    EXPECT_EQ(Number(12.3456).ToUnitString("#66FF66", "%", 2), "<color=#66FF66>12.35%</color>");
}

}
}
