#pragma once

#include <string>

namespace Vantrel::Data
{

enum class AttributeType
{
    None,
    /// Both attack values.
    Attack,
    Defense,
    HP,
    Crit,
    Dodge,
    Speed,
    All
};

/// The combat values of a fighter. A type that names no value changes nothing.
struct Attributes
{
    double MinAttack = 0;
    double MaxAttack = 0;
    double Defense = 0;
    double HP = 0;
    double Crit = 0;
    double Dodge = 0;
    double Speed = 0;

    void AddAttribute(AttributeType type, double value);
    /// Raises the values of a type by a percentage.
    void AddBuff(AttributeType type, double buff);
    /// Only the increase that a percentage gives the values of a type, cut to whole numbers.
    Attributes GetAddBuff(AttributeType type, double buff) const;
    std::string ToString() const;

    Attributes operator+(const Attributes& other) const;
    Attributes operator-(const Attributes& other) const;
    /// The products are cut to whole numbers.
    Attributes operator*(double factor) const;
    bool operator==(const Attributes& other) const = default;

    static void Fields(auto& self, auto&& field)
    {
        field("MinAttack", self.MinAttack);
        field("MaxAttack", self.MaxAttack);
        field("Defense", self.Defense);
        field("HP", self.HP);
        field("Crit", self.Crit);
        field("Dodge", self.Dodge);
        field("Speed", self.Speed);
    }
};

}
