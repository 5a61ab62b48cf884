#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Data
{

/// An amount that may outgrow a double: `BaseValue` × 10000^(`UnitId` + 12 × `Power`).
///
/// Constructors and operators give the normal form: a zero, a base from 1 to below 10000, or a fraction from 0.0001
/// without units. What is read from a message or from JSON keeps its fields as they came. A base that is not finite
/// counts as zero, and so does a quotient by zero.
class Number
{
public:
    /// Whole cycles of twelve units, shown as 极.
    int Power = 0;
    /// The unit within the cycle: 0 is none, 1 is 万, 2 is 亿, … 11 is 载.
    int UnitId = 0;
    double BaseValue = 0;

    static const Number Zero;
    /// Durations in seconds; a year has 365 days.
    static const Number OneMinute, OneHour, OneDay, OneYear;

    constexpr Number() = default;
    explicit Number(double value);
    Number(double baseValue, int unitId, int power);

    /// A number with exactly these fields, not normalised.
    static constexpr Number FromFields(double baseValue, int unitId, int power)
    {
        Number number;
        number.Power = power;
        number.UnitId = unitId;
        number.BaseValue = baseValue;
        return number;
    }

    Number Clone() const { return *this; }

    /// Negates this number in place.
    Number& Minus();

    /// Infinite beyond the range of a double.
    double ToDouble() const;

    /// The display text, such as "1.23万" or "7.8兆极·2", followed by `unit` and coloured unless `color` is empty.
    /// `specifiedDecimals` of -1 shows four significant digits; 0 does too, but shows a number without units whole.
    std::string ToUnitString(std::string_view color, std::string_view unit, int specifiedDecimals) const;

    /// A count of 0 or less gives 1.
    Number Pow(int count) const;

    /// Compares the fields, except that any two zeros are equal.
    bool Equal(const Number& other) const;

    /// An operand three or more units smaller than the other is dropped.
    Number operator+(const Number& other) const;
    Number operator-(const Number& other) const;
    Number operator*(const Number& other) const;
    Number operator/(const Number& other) const;

    Number operator+(double other) const { return *this + Number(other); }
    Number operator-(double other) const { return *this - Number(other); }
    Number operator*(double other) const { return *this * Number(other); }
    Number operator/(double other) const { return *this / Number(other); }

    /// The order trusts the normal form: it compares powers and units before bases.
    bool operator>(const Number& other) const;
    bool operator<(const Number& other) const { return other > *this; }
    bool operator>=(const Number& other) const { return *this > other || Equal(other); }
    bool operator<=(const Number& other) const { return other >= *this; }

    static void Fields(auto& self, auto&& field)
    {
        field("Power", self.Power);
        field("UnitId", self.UnitId);
        field("BaseValue", self.BaseValue);
    }

private:
    void Refresh();
    Number Multiply(const Number& other) const;
};

inline constexpr Number Number::Zero{};
inline constexpr Number Number::OneMinute = FromFields(60, 0, 0);
inline constexpr Number Number::OneHour = FromFields(3600, 0, 0);
inline constexpr Number Number::OneDay = FromFields(8.64, 1, 0);
inline constexpr Number Number::OneYear = FromFields(3153.6, 1, 0);

}
