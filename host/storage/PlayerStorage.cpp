/*
 * Keeps the player's credentials and settings between runs, the former in sealed storage and the
 * latter in a JSON file. The current values live in memory in `Username`, `Password` and
 * `PlayerConfigs`. `LoadPlayerConfigs` has to run before `UpdatePlayerConfig`, which writes the
 * whole map back and would otherwise drop the stored settings.
 */
#include "host/storage/PlayerStorage.h"

#include "engine/security/SealedStorage.h"
#include "host/Game.h"
#include "host/services/LogManager.h"
#include "host/storage/GameFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Vantrel::Game
{

namespace
{

constexpr const char* UsernameKey = "Vantrel.Player.Username";
constexpr const char* PasswordKey = "Vantrel.Player.Password";
constexpr const char* PlayerConfigFile = "playerconfig";

}

void LoadUser()
{
    Engine::SealedStorage::Entries entries = Engine::SealedStorage::Read();
    Username = entries[UsernameKey];
    Password = entries[PasswordKey];
}

void SaveUser(const std::string& userName, const std::string& password)
{
    try
    {
        Engine::SealedStorage::Write({{UsernameKey, userName}, {PasswordKey, password}});
    }
    catch (const std::exception& error)
    {
        // A full or read-only disk must not keep the player from logging in.
        LogManager::Log(fmt::format("The credentials are not stored: {}", error.what()));
    }
    Username = userName;
    Password = password;
}

void LoadPlayerConfigs()
{
    PlayerConfigs.clear();
    try
    {
        // A missing file reads as empty text, which is not valid JSON, so it is skipped and not
        // logged as an error.
        if (const std::string text = ReadFileString(PlayerConfigFile, false); !text.empty())
            PlayerConfigs = nlohmann::json::parse(text).get<decltype(PlayerConfigs)>();
    }
    catch (const std::exception& error)
    {
        LogManager::Log(fmt::format("{} is ignored: {}", PlayerConfigFile, error.what()));
    }
}

// The pointer leads into `PlayerConfigs` and does not survive the clearing in `LoadPlayerConfigs`.
const PlayerConfigGroup* GetPlayerConfigItem(const std::string& key)
{
    const auto group = PlayerConfigs.find(key);
    return group == PlayerConfigs.end() ? nullptr : &group->second;
}

void UpdatePlayerConfig(const std::string& key1, const std::string& key2, const std::string& value)
{
    PlayerConfigs[key1][key2] = value;
    WriteFile(PlayerConfigFile, nlohmann::json(PlayerConfigs).dump());
}

}
