#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// The stand-in for an analytics SDK. It sends nothing anywhere: each call becomes one JSON line of
/// "analytics/events.jsonl" in the data folder, and throws when that cannot be written. Calls before `Start` are
/// ignored. Main thread only.
namespace Vantrel::Engine::Analytics
{

/// A file that has reached this size becomes "events.old.jsonl", in place of the one before it.
inline constexpr std::uintmax_t MaxFileSize = std::uintmax_t{256} << 10;

enum class Gender
{
    UNKNOWN = 0,
    MALE = 1,
    FEMALE = 2,
};

/// An account and those of its properties that are to be set.
struct Account
{
    std::string Id;
    std::optional<Analytics::Gender> Gender;
    std::optional<std::string> Type;
    std::optional<std::string> Name;
    std::optional<int> Level;
};

void Start(const std::string& appId, const std::string& channel);
/// Calls are ignored again until the next `Start`.
void Stop();
void SetAccount(const Account& account);
void SendEvent(const std::string& name, const std::map<std::string, int>& values);

}
