/*
 * Turns durations into text and ages into game years. The clock format splits seconds into three
 * parts, while the timespan picks a single unit and rounds within it. Inputs are floating point,
 * so large values are limited before or during conversion to integers.
 */
#include "data/core/Arithmetic.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel::Data::Helper
{

namespace
{

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

/// At least two digits, after the sign if there is one.
std::string TwoDigits(std::int64_t number)
{
    // The width includes the sign, so -5 needs 3 places to become "-05".
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

}

std::string GetTimeFormat(double seconds)
{
    // 2^63 hours in seconds. The clamp keeps the hours near the 64-bit range, so what is left
    // after subtracting them still fits an `int`.
    constexpr double Longest = 0x1p63 * SecondsPerHour;
    seconds = std::clamp(seconds, -Longest, Longest);
    const auto hours = Saturate<std::int64_t>(seconds / SecondsPerHour);
    // For 3725 seconds, 1 hour leaves 125, which splits into 2 minutes and 5 seconds.
    const int rest = Saturate<int>(seconds - static_cast<double>(hours) * SecondsPerHour);
    return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(rest / SecondsPerMinute),
                       TwoDigits(rest % SecondsPerMinute));
}

std::string GetTimeFormat(const Number& seconds)
{
    return GetTimeFormat(std::min(seconds.ToDouble(), 0x1p63));
}

std::string GetTotalTimespan(double milliseconds)
{
    const double seconds = milliseconds / 1000;
    // The comparisons are strict: exactly 3600 seconds gives "60分钟" and exactly 60 gives "60秒".
    if (seconds > SecondsPerHour)
        return ToDecimal(RoundToEven(seconds / SecondsPerHour, 1)) + "小时";
    if (seconds > SecondsPerMinute)
        return ToDecimal(RoundToEven(seconds / SecondsPerMinute)) + "分钟";
    // A negative duration or NaN fails the comparison and shows as 0.
    return ToDecimal(seconds > 0 ? RoundToEven(seconds) : 0.0) + "秒";
}

int GetAgeInYears(double age)
{
    // The scale is in seconds per game year: 600000 milliseconds at a scale of 60 make 10 years. A
    // scale of 0 gives 0 instead of a division by zero.
    const int yearScale = GameData::Instance.CommonConfig.YearScale;
    return yearScale == 0 ? 0 : Saturate<int>(age / 1000 / yearScale);
}

}
