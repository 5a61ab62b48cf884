/*
 * Turns levels into coloured tier and grade labels, where the tier comes from the location list
 * and the grade from the level's place within ten.
 */
#include "ui/framework/TierNames.h"

namespace Vantrel::Client::UI::TierNames
{

std::string GetTier(const LocationData& location, std::string_view craft)
{
    return Helper::GetColoredText(fmt::format("{}阶{}", WithoutLastCharacter(location.Name), craft), location.ColorId);
}

std::string GetTier(int level, std::string_view craft)
{
    const auto& locations = GameData::Instance.Locations;
    // Levels 1 to 10 give index 1 and 11 gives 2; level 0 also gives 1, as -1 / 10 is 0. The cap
    // keeps high levels on the last location.
    const auto index = std::min<std::int64_t>(Subtract(level, 1) / 10 + 1, std::ssize(locations) - 1);
    return GetTier(GetAt(locations, index), craft);
}

std::string GetGrade(int grade, LevelType unit)
{
    // The colour rises at every even grade: 1 gives 1, 2 and 3 give 2, 10 gives 6.
    return Helper::GetColoredText("【" + BaseUI::GetLevelName(grade, unit) + "】", grade / 2 + 1);
}

std::string GetRank(int level, std::string_view craft, LevelType unit)
{
    return GetTier(level, craft) + Helper::DotSplitter + GetGrade(Helper::GetSubLevel(level, 10), unit);
}

}
