/*
 * Stateless helpers for time stamps, byte sizes as text, the comparison of versions and the link
 * to the store's application.
 */
#include "host/services/Utility.h"

#include "engine/core/Error.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/time/Clock.h"
#include "host/services/LogManager.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <sstream>

namespace Vantrel::Utility
{

namespace
{

constexpr std::array ByteUnits = {"B", "KB", "MB", "GB"};

/// The first two parts of a version; one that is missing is 0.
std::pair<int, int> ParseVersion(std::string_view version)
{
    std::istringstream text{std::string(version)};
    std::array<int, 3> parts = {};
    for (int& part : parts)
    {
        char separator = 0;
        if (!(text >> part))
            break;
        // Text that ends after a number is complete: "1.2" gives {1, 2} and "3" gives {3, 0}. A
        // trailing dot or a fourth part leaves the loop and throws.
        if (!(text >> separator))
            return {parts[0], parts[1]};
        if (separator != '.')
            break;
    }
    throw Engine::Error(fmt::format("Malformed version \"{}\"", version));
}

}

std::int64_t GetTimestamp()
{
    return GetTimestamp(Engine::Clock::Wall() + std::chrono::hours(8));
}

std::int64_t GetTimestamp(std::chrono::system_clock::time_point dateTime)
{
    return std::chrono::round<std::chrono::milliseconds>(dateTime.time_since_epoch()).count();
}

std::string GetByteSize(int size)
{
    double value = size;
    std::size_t unit = 0;
    // 1536 becomes 1.5 and gives "1.5KB". The largest int stays below 2 * 1024^3, so three
    // divisions are the most there can be and the index stays within the four units.
    for (; value > 1024; ++unit)
        value /= 1024;
    return fmt::format("{}{}", std::nearbyint(value * 100) / 100, ByteUnits.at(unit));
}

bool IsNewBuildVersion(std::string_view buildVersion, std::string_view version)
{
    // An empty `version` is settled before either text is parsed. Pairs compare by number, so 1.10
    // is newer than 1.9.
    return version.empty() || ParseVersion(buildVersion) > ParseVersion(version);
}

bool TapTapInstalled()
{
    return Engine::Device::IsPackageInstalled("com.taptap");
}

void LaunchTapTap(std::string_view appId)
{
    try
    {
        Engine::Device::OpenLink("taptap://taptap.com/app?app_id=" + Engine::Http::Escape(appId));
    }
    catch (const Engine::Error& error)
    {
        LogManager::Log(error);
    }
}

}
