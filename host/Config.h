#pragma once

#include "host/broker/Records.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

/// The process-wide configuration. Start-up settles it before any other thread reads it; only `LogToServer` changes
/// afterwards.
namespace Vantrel::Config
{

/// The platform word of the broker's paths and the login request, and the analytics channel.
inline const std::string Platform = "Android";
/// The scene node under which screens are placed.
inline const std::string Canvas = "ResizableCanvas";

// File names, in the data folder and in the packaged folder.
inline const std::string Templates = "prefabs";
inline const std::string Fonts = "fonts";
inline const std::string GameData = "gameData";
inline const std::string DllName = "clientDll";
inline const std::string PdbName = "clientPdb";
inline const std::string VersionFile = "version";

// Settings: the settings file may replace each of these, under the variable's name.

/// The broker in use: the live one, until start-up finds the installed content newer and turns to the test broker.
inline std::string BrokerServerAddress = "http://127.0.0.1:12120";
inline std::string BrokerServerAddressTest = "http://127.0.0.1:12122";
/// Whether calls into the client logic go by name through the adaptors, or straight to its objects.
inline bool IsInterpreted = true;
/// Turns the console trace on.
inline bool IsDevelopment = false;
/// Whom the player is told to turn to when an account is barred or the game is out of reach.
inline std::string SupportContact = "support@vantrel.example";
/// The numbers of the support groups for levels up to 400, up to 800, and above.
inline std::array<std::string, 3> SupportGroups = {"100000001", "100000002", "100000003"};
/// The game's product id in the store.
inline std::string StoreProductId = "100000";
/// The user id of every ToBid ad request.
inline std::string ToBidUserId = "vantrel";
/// The six digits that the server makes an account's password when it is reset.
inline std::string ResetPassword = "123456";

// Replaced by the broker's game information.

/// A literal IPv4 address.
inline std::string GameServerIP = "127.0.0.1";
inline int GameServerPort = 12121;
inline std::atomic<bool> LogToServer = false;
/// How many ad rewards a day are free.
inline int FreeAdCount = 0;
/// The application id of the analytics service.
inline std::string StatsAppId;
inline std::optional<Vantrel::AssetConfig> AssetConfig;
inline bool IsMaintaining = false;
inline std::vector<AdConfig> AdConfigs;
/// The user names whose login switches `LogToServer` on.
inline std::vector<std::string> LogUsers;

// The broker's requests; all but the first are followed by a value.
std::string InfoAddress();
std::string AssetsInfoAddress();
std::string AssetsAddress();
std::string LogAddress();

}
