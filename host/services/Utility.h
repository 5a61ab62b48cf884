#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantrel::Utility
{

/// The client's one time base: the milliseconds since 1970-01-01 on the clock of UTC+8.
std::int64_t GetTimestamp();

/// The milliseconds from 1970-01-01 to a clock value, with no time-zone conversion. Halves round to even.
std::int64_t GetTimestamp(std::chrono::system_clock::time_point dateTime);

/// "1024B", "1.5KB": two decimals at most, and the next unit only above 1024.
std::string GetByteSize(int size);

/// Whether `buildVersion` is newer than `version` in its first two parts; the third is never compared. Anything is
/// newer than an empty `version`. Throws for a text that is not one to three dotted integers.
bool IsNewBuildVersion(std::string_view buildVersion, std::string_view version);

/// Whether the store's application is installed. A query that fails counts as no.
bool TapTapInstalled();

/// Opens a product's page in the store. A failure is logged.
void LaunchTapTap(std::string_view appId);

}
