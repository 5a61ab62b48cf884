#pragma once

#include <optional>
#include <string>
#include <vector>

// The broker's JSON records. `Fields` lists each member with its key; a key that is absent or null keeps the default.
namespace Vantrel
{

/// A downloadable file, and an opaque id of its content.
struct AssetItem
{
    std::string Name;
    std::string Id;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("Id", self.Id);
    }
};

/// The current content: its dotted version and its files.
struct AssetConfig
{
    std::string Version;
    std::vector<AssetItem> Assets;

    static void Fields(auto& self, auto&& field)
    {
        field("Version", self.Version);
        field("Assets", self.Assets);
    }
};

/// An ad network. `Priority` is its share of the ads shown.
struct AdConfig
{
    std::string Name;
    std::string AppId;
    std::string VideoId;
    int Priority = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("AppId", self.AppId);
        field("VideoId", self.VideoId);
        field("Priority", self.Priority);
    }
};

/// The answer to the game-information request.
struct GameInfo
{
    std::string GameServerIP;
    int GameServerPort = 0;
    std::string GameVersion;
    std::optional<Vantrel::AssetConfig> AssetConfig;
    /// The application id of the analytics service.
    std::string TDAppId;
    bool LogToServer = false;
    bool IsMaintaining = false;
    int FreeAdCount = 0;
    std::vector<AdConfig> Ads;
    std::vector<std::string> LogUsers;

    static void Fields(auto& self, auto&& field)
    {
        field("GameServerIP", self.GameServerIP);
        field("GameServerPort", self.GameServerPort);
        field("GameVersion", self.GameVersion);
        field("AssetConfig", self.AssetConfig);
        field("TDAppId", self.TDAppId);
        field("LogToServer", self.LogToServer);
        field("IsMaintaining", self.IsMaintaining);
        field("FreeAdCount", self.FreeAdCount);
        field("Ads", self.Ads);
        field("LogUsers", self.LogUsers);
    }
};

/// The answer to the asset-information request: what to download, and the byte length of that download.
struct AssetResponse
{
    int Length = 0;
    std::vector<AssetItem> Assets;

    static void Fields(auto& self, auto&& field)
    {
        field("Length", self.Length);
        field("Assets", self.Assets);
    }
};

/// One file of a download. `Value` is the Base64 of its bytes.
struct AssetValue
{
    std::string Name;
    std::string Value;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("Value", self.Value);
    }
};

}
