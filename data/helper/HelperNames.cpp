/*
 * Builds the names, numerals and colour markup that players see. The `GetColoredText` overloads
 * for a colour id and for a number both end in the one that takes two texts. `GetPlayerLevelName`
 * joins two such parts, with names and colours from `GameData::Instance`.
 */
#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel::Data::Helper
{

std::string GetLevelNumber(int number)
{
    constexpr std::string_view cnString = "一二三四五六七八九十";
    // `Substring` counts characters, which matters because each numeral takes three bytes. For 3
    // it skips two and gives "三".
    return number >= 1 && number <= 10 ? Substring(cnString, number - 1, 1) : std::to_string(number);
}

const std::string& GetColorById(int id)
{
    const auto& colors = GameData::Instance.Colors;
    // With 5 colours, id 0 gives the first and id 9 the fifth. The result refers into the table,
    // so it is valid only while the table stays unchanged.
    return GetAt(colors, std::min<std::int64_t>(std::max(id, 1), std::ssize(colors)) - 1);
}

std::string GetColoredText(std::string_view text, std::string_view color)
{
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string GetColoredText(std::string_view text, int colorId)
{
    return GetColoredText(text, GetColorById(colorId));
}

std::string GetColoredText(std::int64_t number, std::string_view color)
{
    return GetColoredText(std::to_string(number), color);
}

std::string GetPlayerLevelName(int level)
{
    const int index = Subtract(level, 1);
    const LevelData& row = GetAt(GameData::Instance.Levels, index);
    // Level 35 has index 34 and stage 4: the name gets colour 34 / 20 + 1 = 2, and "五阶" gets
    // colour 4 / 2 + 1 = 3. Name colours change every 20 levels and start over after 100.
    const int stage = index % 10;
    return GetColoredText(row.Name, index % 100 / 20 + 1) + DotSplitter +
           GetColoredText(GetLevelNumber(stage + 1) + "阶", stage / 2 + 1);
}

std::string GetDoubleUnitString(double value)
{
    return Number(value).ToUnitString({}, {}, 2);
}

}
