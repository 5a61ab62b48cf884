#include "host/services/Utility.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Vantrel
{

using namespace std::chrono_literals;

TEST(Utility, TimestampsCountOnTheClockOfUtcPlusEightAndRoundHalvesToEven)
{
    const Engine::ManualClock clock(Engine::Clock::WallTime(24h));
    EXPECT_EQ(Utility::GetTimestamp(), 115'200'000);
    EXPECT_EQ(Utility::GetTimestamp(Engine::Clock::WallTime(2500us)), 2);
    EXPECT_EQ(Utility::GetTimestamp(Engine::Clock::WallTime(3500us)), 4);
}

TEST(Utility, ByteSizesTakeTheNextUnitOnlyAbove1024)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0B"},       {1024, "1024B"},     {1025, "1KB"},    {1152, "1.12KB"},    {1408, "1.38KB"},
        {1536, "1.5KB"}, {1048576, "1024KB"}, {1048577, "1MB"}, {2147483647, "2GB"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(Utility::GetByteSize(size), text);
}

TEST(Utility, VersionsCompareByTheirFirstPartThenTheirSecondAndNeverTheirThird)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2.1.0", "1.2.0", true},  {"1.2.0", "2.1.0", false}, {"1.10", "1.9.9", true}, {"1.2.9", "1.2.3", false},
        {"1.2.3", "1.2.9", false}, {"1", "1.0.0", false},     {"1.1.0\n", "1", true},  {"anything", "", true},
    };
    for (const auto& [build, installed, isNewer] : cases)
        EXPECT_EQ(Utility::IsNewBuildVersion(build, installed), isNewer) << build << " against " << installed;

    for (const char* malformed : {"", "1.", "1..2", "1.2.x", "1,2", "1.2.3.4", "1.2147483648"})
        EXPECT_THROW(Utility::IsNewBuildVersion(malformed, "1.0"), Engine::Error) << malformed;
}

}
