#pragma once

#include "ui/framework/BaseUI.h"

/// Crafters, furnaces, equipment and artifact spirits rank in tiers of ten grades, each named after a location.
namespace Vantrel::Client::UI::TierNames
{

/// Such as "仙阶" and then `craft`, in the location's colour.
std::string GetTier(const LocationData& location, std::string_view craft = {});

/// The tier of a level: levels 0 to 10 belong to the second location. The rules let a craft rise one level beyond
/// the last location, which then keeps naming it.
std::string GetTier(int level, std::string_view craft = {});

/// Such as "【三阶】", in a colour that rises with the grade.
std::string GetGrade(int grade, LevelType unit = LevelType::Jie);

/// The tier and the grade of a level above 0, such as "仙阶·炼器炉·【三品】".
std::string GetRank(int level, std::string_view craft = {}, LevelType unit = LevelType::Jie);

}
