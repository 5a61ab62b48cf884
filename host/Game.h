#pragma once

#include <atomic>
#include <map>
#include <string>

namespace Vantrel
{

/// The start-up phase that the splash screen shows.
enum class LoadingStatus
{
    None,
    CheckingVersion,
    Updating,
    LoadingAssets,
    Done,
};

/// The host's state, and its services to the client logic. Main thread only, the atomic flags aside.
namespace Game
{

/// The stored credentials, empty when there are none. Work for another thread takes copies along.
inline std::string Username;
inline std::string Password;

/// The installed content version, and that of the packaged folder alone.
inline std::string Version;
inline std::string BuildVersion;

/// Whether a login answer that names another version asks for a restart.
inline std::atomic<bool> UpdateVersion = true;
/// Whether a login has been accepted.
inline std::atomic<bool> Login = false;

/// The packed game-data text.
inline std::string GameData;

inline Vantrel::LoadingStatus LoadingStatus = Vantrel::LoadingStatus::None;
/// The progress of the asset download, in bytes.
inline int DownloadedLength = 0;
inline int TotalDownloadLength = 0;

/// The player's own settings: named groups of keys and values.
using PlayerConfigGroup = std::map<std::string, std::string>;
inline std::map<std::string, PlayerConfigGroup> PlayerConfigs;

/// Stores both credentials, sealed, and then sets `Username` and `Password`.
void SaveUser(const std::string& userName, const std::string& password);

/// The group `key` of the player configuration, or null when there is none.
const PlayerConfigGroup* GetPlayerConfigItem(const std::string& key);

/// Sets `key2` of the group `key1`, and rewrites the file "playerconfig".
void UpdatePlayerConfig(const std::string& key1, const std::string& key2, const std::string& value);

/// Quits the application.
void Quit();

}

}
