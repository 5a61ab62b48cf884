/*
 * Turns lists of buffs into applied values and the coloured text that describes them. The overload
 * with a count takes percentages, applies them through `Apply` and builds the text. The other
 * takes values already applied, totals them by type, turns the factors back into percentages and
 * passes them to the first. `BuffKinds` gives both the known types and tells factors from amounts.
 */
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/tables/Colors.h"

#include <array>
#include <utility>

namespace Vantrel::Data::Helper
{

namespace
{

struct BuffKind
{
    BuffType Type;
    std::string_view Label;
    bool IsFactor = false;
};

/// In the order of a total.
constexpr std::array<BuffKind, 6> BuffKinds{{
    {BuffType::Exp, "修为速度+", true},
    {BuffType::DaoXin, "道心+"},
    {BuffType::XianYuan, "仙缘+"},
    {BuffType::DaoYin, "道音+"},
    {BuffType::WuXing, "悟性+"},
    {BuffType::Time, "时间流速+", true},
}};

constexpr Number One = Number::FromFields(1, 0, 0);
constexpr Number Hundred = Number::FromFields(100, 0, 0);

Number ToPercentage(const Number& factor)
{
    return (factor - One) * Hundred;
}

// An experience value of 50 made twice gives (50 / 100 + 1)^2 = 2.25, shown as 125%. A time value
// of 50 gives 1.5 whatever the count, and amounts ignore the count too.
Number Apply(const BuffKind& kind, const Number& value, int count)
{
    if (!kind.IsFactor)
        return value * One;
    const Number factor = value / Hundred + One;
    return kind.Type == BuffType::Exp ? factor.Pow(count) : factor;
}

}

BuffAndString GetBuffAndString(const BuffList& buffs, int count, bool hideEmptyString)
{
    BuffAndString result;
    result.BuffValues.reserve(buffs.size());
    std::string& text = result.BuffString;
    std::string_view separator = NewLine;
    for (const KVBuffTypeNumber& buff : buffs)
    {
        // Null for a type that `BuffKinds` lacks; such a buff is left out of `BuffValues`.
        const BuffKind* kind = FindIf(BuffKinds, [&](const BuffKind& known) { return known.Type == buff.Key; });
        Number shown;
        if (kind)
        {
            const Number applied = Apply(*kind, buff.Value, count);
            result.BuffValues.push_back({buff.Key, applied});
            shown = kind->IsFactor ? ToPercentage(applied) : applied;
        }
        if (hideEmptyString && shown.BaseValue == 0)
            continue;

        // The first entry finds the text empty and gets no separator, the second gets the line
        // break, and later ones get the comma.
        if (!text.empty())
            text += std::exchange(separator, "，");
        if (kind)
            text.append(kind->Label).append(shown.ToUnitString(Colors::Green, kind->IsFactor ? "%" : "", 2));
    }
    return result;
}

BuffAndString GetBuffAndString(const BuffList& buffs, bool hideEmptyString)
{
    BuffList totals;
    totals.reserve(BuffKinds.size());
    for (const BuffKind& kind : BuffKinds)
    {
        // Starts at the value that changes nothing: 1 for a product, 0 for a sum. A kind that no
        // buff has keeps it and still gets an entry.
        Number total = kind.IsFactor ? One : Number::Zero;
        for (const KVBuffTypeNumber& buff : buffs)
            if (buff.Key == kind.Type)
                total = kind.IsFactor ? total * buff.Value : total + buff.Value;
        // The other overload expects percentages: factors 1.5 and 1.2 make 1.8, go in as 80 and
        // come out as 1.8 again. Its count of 1 keeps the experience factor from compounding.
        totals.push_back({kind.Type, kind.IsFactor ? ToPercentage(total) : total});
    }
    return GetBuffAndString(totals, 1, hideEmptyString);
}

}
