/*
 * Calculates with a double base and a count of 10000-fold units, which is kept as a unit and whole
 * cycles of twelve. `Refresh` brings raw results to normal form. The private `Multiply` skips it,
 * so that `Pow` can chain products and refresh now and then. Fields from outside may hold any
 * base, hence `GetBase` in the comparisons and conversions.
 */
#include "data/core/Number.h"

#include "data/core/Arithmetic.h"
#include "data/core/Text.h"

#include <fmt/core.h>

#include <array>
#include <tuple>

namespace Vantrel::Data
{

namespace
{

constexpr double UnitSize = 10000;
// `UnitId` 1 is the first entry; the last one marks whole cycles.
constexpr std::array<std::string_view, Helper::UnitIdLength> Units = {"万", "亿", "兆", "京", "垓", "秭",
                                                                      "穰", "沟", "涧", "正", "载", "极"};

double GetBase(const Number& number)
{
    return std::isfinite(number.BaseValue) ? number.BaseValue : 0;
}

// Both unit fields as one exponent of 10000, in 64 bits so that a large `Power` does not overflow:
// unit 2 in cycle 1 gives 14.
std::int64_t GetTotalUnitsLength(const Number& number)
{
    return number.UnitId + std::int64_t{Helper::UnitIdLength} * number.Power;
}

// Fills up to four significant digits: 1234 gets 0 decimals, 7.8 gets 3 and 0.5 gets 4.
int GetDefaultDecimals(double base)
{
    int decimals = 0;
    for (double least = 1000; least >= 1 && base < least; least /= 10)
        ++decimals;
    return decimals;
}

}

Number::Number(double value) : Number(value, 0, 0) {}

Number::Number(double baseValue, int unitId, int power) : Power(power), UnitId(unitId), BaseValue(baseValue)
{
    Refresh();
}

void Number::Refresh()
{
    if (BaseValue == 0)
        return;
    if (!std::isfinite(BaseValue))
    {
        *this = Zero;
        return;
    }

    std::int64_t units = GetTotalUnitsLength(*this);
    for (; std::abs(BaseValue) >= UnitSize; ++units)
        BaseValue /= UnitSize;
    for (; std::abs(BaseValue) < 1; --units)
        BaseValue *= UnitSize;

    // A total of 14 splits into `Power` 1 and `UnitId` 2. Below zero there is no unit: 0.5 has
    // become 5000 at -1 and is scaled back to 0.5, while 0.00005 ends at -2 and becomes zero.
    if (units >= 0)
    {
        Power = Saturate<int>(units / Helper::UnitIdLength);
        UnitId = static_cast<int>(units % Helper::UnitIdLength);
    }
    else
        *this = units == -1 ? FromFields(BaseValue / UnitSize, 0, 0) : Zero;
}

Number& Number::Minus()
{
    BaseValue = -BaseValue;
    return *this;
}

double Number::ToDouble() const
{
    double value = GetBase(*this);
    // Stopping at zero or infinity keeps a huge `Power` from looping on without effect.
    for (auto units = GetTotalUnitsLength(*this); units > 0 && value != 0 && std::isfinite(value); --units)
        value *= UnitSize;
    return value;
}

std::string Number::ToUnitString(std::string_view color, std::string_view unit, int specifiedDecimals) const
{
    const double base = GetBase(*this);
    const bool hasUnits = UnitId != 0 || Power != 0;
    const bool useDefault = specifiedDecimals == -1 || (specifiedDecimals == 0 && hasUnits);

    std::string text = ToDecimal(RoundToEven(base, useDefault ? GetDefaultDecimals(base) : specifiedDecimals));
    if (UnitId > 0 && UnitId <= std::ssize(Units))
        text += Units[static_cast<std::size_t>(UnitId) - 1];
    if (Power > 0)
        text += Units.back();
    if (Power > 1)
        text += fmt::format("{}{}", Helper::DotSplitter, Power);
    text += unit;
    return color.empty() ? text : fmt::format("<color={}>{}</color>", color, text);
}

Number Number::Pow(int count) const
{
    // Multiplying step by step rounds as the server does; only a count beyond all play is halved to end in time.
    constexpr int LongestChain = 20000;
    // A count of 30001 becomes the square of `Pow(15000)` times `Pow(1)`.
    if (count > LongestChain)
    {
        const Number root = Pow(count / 2);
        return root * root * Pow(count % 2);
    }

    Number result(1);
    for (int step = 0; step < count; ++step)
    {
        // The raw base grows with each step, so it is folded into units in time; at infinity
        // `Refresh` would make the result zero.
        result = result.Multiply(*this);
        if (step % 100 == 0 || result.BaseValue > 1e100)
            result.Refresh();
    }
    result.Refresh();
    return result;
}

bool Number::Equal(const Number& other) const
{
    const double base = GetBase(*this);
    return base == GetBase(other) && (base == 0 || (UnitId == other.UnitId && Power == other.Power));
}

Number Number::operator+(const Number& other) const
{
    if (other.Equal(Zero))
        return std::isfinite(BaseValue) ? *this : Zero;
    if (Equal(Zero))
        return other;

    // The sum takes the units of the operand with more of them, and the other is scaled down to
    // match: 1万 + 5000 has a gap of 1, so 5000 becomes 0.5 and the sum is 1.5万.
    const std::int64_t gap = GetTotalUnitsLength(*this) - GetTotalUnitsLength(other);
    Number sum = gap >= 0 ? *this : other;
    if (std::abs(gap) >= 3)
        return sum;

    double addend = gap >= 0 ? other.BaseValue : BaseValue;
    for (auto units = std::abs(gap); units > 0; --units)
        addend /= UnitSize;
    sum.BaseValue += addend;
    sum.Refresh();
    return sum;
}

Number Number::operator-(const Number& other) const
{
    // Equal operands give the plain `Zero`. `Minus` works in place, so it needs the clone to leave
    // `other` unchanged.
    return Equal(other) ? Zero : *this + other.Clone().Minus();
}

Number Number::Multiply(const Number& other) const
{
    if (Equal(Zero) || other.Equal(Zero))
        return Zero;
    // The unit may pass 11 here, until `Refresh` carries it into `Power`.
    return FromFields(BaseValue * other.BaseValue, Add(UnitId, other.UnitId), Add(Power, other.Power));
}

Number Number::operator*(const Number& other) const
{
    Number product = Multiply(other);
    product.Refresh();
    return product;
}

Number Number::operator/(const Number& other) const
{
    if (other.Equal(Zero))
        return Zero;
    // A negative unit difference is settled by the constructor: 6 / 2万 is 3 at unit -1, which
    // becomes 0.0003.
    return {BaseValue / other.BaseValue, Subtract(UnitId, other.UnitId), Subtract(Power, other.Power)};
}

bool Number::operator>(const Number& other) const
{
    const double base = GetBase(*this);
    const double otherBase = GetBase(other);
    if (base > 0 && otherBase > 0)
        return std::tie(Power, UnitId, base) > std::tie(other.Power, other.UnitId, otherBase);
    // With two negatives the larger magnitude is the smaller number, so the units swap sides,
    // while the signed bases already compare correctly: -5000 > -1万 holds because unit 1 beats
    // unit 0.
    if (base < 0 && otherBase < 0)
        return std::tie(other.Power, other.UnitId, base) > std::tie(Power, UnitId, otherBase);
    // Signs differ or a zero takes part, so the bases decide whatever the units are.
    return base > otherBase;
}

}
