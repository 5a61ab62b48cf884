/*
 * Implements the arithmetic on combat values through one table of columns, each tying a member to
 * its attribute type. The methods loop over that table, directly or through `Build`, so a new
 * value needs a row there to take part in them. `ToString` alone names the members itself.
 */
#include "data/player/combat/Attributes.h"

#include "data/core/Arithmetic.h"
#include "data/core/Text.h"

#include <array>

namespace Vantrel::Data
{

namespace
{

struct Column
{
    double Attributes::* Value;
    AttributeType Type;

    bool BelongsTo(AttributeType type) const { return type == Type || type == AttributeType::All; }

    // Speed is held to the range of `int`, the other values to that of a 64-bit integer.
    double Truncate(double value) const
    {
        return Type == AttributeType::Speed ? Saturate<int>(value) : static_cast<double>(Saturate<std::int64_t>(value));
    }
};

// Both attack members share one type, so a change to `Attack` reaches the two together.
constexpr auto Columns = std::to_array<Column>({
    {&Attributes::MinAttack, AttributeType::Attack},
    {&Attributes::MaxAttack, AttributeType::Attack},
    {&Attributes::Defense, AttributeType::Defense},
    {&Attributes::HP, AttributeType::HP},
    {&Attributes::Crit, AttributeType::Crit},
    {&Attributes::Dodge, AttributeType::Dodge},
    {&Attributes::Speed, AttributeType::Speed},
});

/// New attributes in which each value is what `compute` gives for its column.
Attributes Build(auto&& compute)
{
    Attributes result;
    for (const Column& column : Columns)
        result.*column.Value = compute(column);
    return result;
}

}

void Attributes::AddAttribute(AttributeType type, double value)
{
    for (const Column& column : Columns)
        if (column.BelongsTo(type))
            this->*column.Value += value;
}

void Attributes::AddBuff(AttributeType type, double buff)
{
    // A buff of 10 turns 200 into 110 * 200 / 100 = 220. Fractions stay, unlike in `GetAddBuff`.
    for (const Column& column : Columns)
        if (column.BelongsTo(type))
            this->*column.Value = (buff + 100) * this->*column.Value / 100;
}

Attributes Attributes::GetAddBuff(AttributeType type, double buff) const
{
    return Build([&](const Column& column) {
        // Columns of other types give 0, so adding the result to the original raises only the
        // chosen type. A value of 7 at 50 percent gives 3, not 3.5.
        return column.BelongsTo(type) ? column.Truncate(this->*column.Value * buff / 100) : 0;
    });
}

std::string Attributes::ToString() const
{
    return Format("攻击: {1}-{2}{0}防御: {3}{0}生命: {4}{0}暴击: {5}{0}闪避: {6}{0}速度：{7}{0}", Helper::NewLine,
                  MinAttack, MaxAttack, Defense, HP, Crit, Dodge, Speed);
}

Attributes Attributes::operator+(const Attributes& other) const
{
    return Build([&](const Column& column) { return this->*column.Value + other.*column.Value; });
}

Attributes Attributes::operator-(const Attributes& other) const
{
    return Build([&](const Column& column) { return this->*column.Value - other.*column.Value; });
}

Attributes Attributes::operator*(double factor) const
{
    return Build([&](const Column& column) { return column.Truncate(this->*column.Value * factor); });
}

}
