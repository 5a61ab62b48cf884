#pragma once

#include "data/messages/Records.h"
#include "tools/devserver/game/Accounts.h"
#include "tools/devserver/game/Random.h"

#include <functional>

namespace Vantrel::DevServer
{

/// What the sessions of one server share. It has no thread or socket, reads the time from `Engine::Clock` and needs
/// `GameData::Instance` loaded. One thread at a time may use it and its sessions.
struct World
{
    struct Options
    {
        /// Empty keeps the accounts in memory.
        std::filesystem::path AccountsFile;
        std::uint32_t Seed = 1;
        /// The current content's version. A client that has another is told at login to restart.
        std::function<std::string()> GetVersion;
    };

    static constexpr int FirstBossStage = 3;

    World() : World(Options{}) {}
    explicit World(Options options)
        : Accounts(std::move(options.AccountsFile)), Random(options.Seed), GetVersion(std::move(options.GetVersion))
    {}

    DevServer::Accounts Accounts;
    DevServer::Random Random;
    std::function<std::string()> GetVersion;
    /// The world boss's stage, and who beat the earlier ones, oldest first. Both start anew with the server.
    int BossStage = FirstBossStage;
    std::vector<Data::WorldBossLogRecord> BossKills;
};

}
