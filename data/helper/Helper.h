#pragma once

#include "data/core/Enums.h"
#include "data/core/KeyValue.h"
#include "data/core/Number.h"
#include "data/core/Text.h"
#include "data/helper/Packing.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Data
{

struct Player;
struct BaseFeature;
struct BuffFeatureData;

/// Buffs as they apply, and their description.
struct BuffAndString
{
    BuffList BuffValues;
    std::string BuffString;
};

/// An amount of dao comprehension in years and days.
struct DaoHangValue
{
    static constexpr int UnitsPerDay = 200;
    static constexpr int DaysPerYear = 365;
    static constexpr int UnitsPerYear = UnitsPerDay * DaysPerYear;

    std::int64_t Years = 0;
    int Days = 0;
};

/// The formulas and text builders that rules, handlers and screens share.
namespace Helper
{

// Names and colours.

/// The Chinese numeral for 1 to 10, digits for any other number.
std::string GetLevelNumber(int number);

/// Ids count from 1; one outside the colour list gives the nearest end.
const std::string& GetColorById(int id);

/// "<color=#RRGGBB>text</color>".
std::string GetColoredText(std::string_view text, std::string_view color);
std::string GetColoredText(std::string_view text, int colorId);
std::string GetColoredText(std::int64_t number, std::string_view color);

/// Such as "练气·五阶", both halves coloured. Throws for a level that the game data lacks.
std::string GetPlayerLevelName(int level);

/// The value in Chinese units, with two decimals.
std::string GetDoubleUnitString(double value);

// Time.

/// "01:02:05"; the hours take as many digits as they need.
std::string GetTimeFormat(double seconds);
std::string GetTimeFormat(const Number& seconds);

/// A rounded duration in its largest unit: "1.5小时", "2分钟" or "45秒".
std::string GetTotalTimespan(double milliseconds);

/// The whole game years in an age of that many milliseconds.
int GetAgeInYears(double age);

// Buffs. The first entry of a description stands alone on its line; `hideEmptyString` leaves zeros out of it.

/// A row's buffs, made `count` times. Percentages become factors, and only the experience factor compounds.
BuffAndString GetBuffAndString(const BuffList& buffs, int count, bool hideEmptyString);

/// The total of applied buffs, one entry per type: factors multiply and amounts add.
BuffAndString GetBuffAndString(const BuffList& buffs, bool hideEmptyString);

// Formulas.

/// Levels 1 to 100 are location 1.
int GetLocationId(int level);

/// The level's place in its run of `range` levels, from 1.
int GetSubLevel(int level, int range);

/// 1 + 2 + … + value.
int GetSumValue(int value);

/// The holy-word points that one use of a technique costs.
int GetShengYanCost(int id);

/// The reputation that a player starts with at a race.
int GetDefaultShengWang(int targetZhongZuId, int playerZhongZuId);

/// The dao comprehension that is usual at a level, in years or in raw units.
std::int64_t GetBaseDaoHang(int level, bool byYear);

/// A gain of dao comprehension: down to half for a player above the level's base, up to double for one below.
std::int64_t CalcaulateDaoHangByLevel(std::int64_t daoHangValue, const Player& player);

/// The experience that upgrade number `count` of a step costs; `id` is the position of the following step.
Number GetUpgradeExp(const std::vector<BuffFeatureData>& buffFeatures, const BuffFeatureData& buffFeature, int id,
                     int count);

/// A practice feature's steps; alchemy's for any other type.
const std::vector<BuffFeatureData>& GetBuffFeatures(FeatureType featureType);

/// The player's practice feature; alchemy for any other type.
BaseFeature& GetBaseFeature(Player& player, FeatureType featureType);
const BaseFeature& GetBaseFeature(const Player& player, FeatureType featureType);

}

}
