/*
 * Runs a broker and a game server in one process until a stop signal comes. Run turns the command
 * line into options, loads the packaged game data, builds the world, starts the game server on it
 * and the broker last. The order matters: the signals are blocked before the servers start, and
 * the broker's options need the port that the game server got.
 */
#include "data/tables/GameData.h"
#include "engine/files/Files.h"
#include "host/Config.h"
#include "host/services/Utility.h"
#include "tools/devserver/broker/Broker.h"
#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/game/LateGame.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace
{

using namespace Vantrel;
using namespace Vantrel::DevServer;

void PrintLine(const std::string& line)
{
    std::puts(line.c_str());
    // Output to a pipe is held in a buffer, so without the flush a script that waits for a line
    // could wait forever.
    std::fflush(stdout);
}

/// Holds the signals that end the server back from every thread started later, so that `sigwait` gets them.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Run(int argc, char** argv)
{
    Broker::Options options{.Port = 12120, .OnLog = [](const std::string& line) { PrintLine("Client log: " + line); }};
    options.Info.LogToServer = true;
    options.Info.FreeAdCount = 2;
    World::Options worldOptions{.Seed = std::random_device()()};
    std::string adNetwork = "CSJ";
    std::pair<std::string, std::string> testAccount;

    CLI::App app("The development server. It listens on the loopback address only.", "vantrel-devserver");
    const CLI::Range port(0, 65535);
    // The help shows the value that each variable holds when its option is added, so the defaults
    // are set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--package-dir", options.PackageFolder, "The packaged folder to offer")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--broker-port", options.Port, "The broker's port; 0 picks a free one")->check(port);
    app.add_option("--game-port", options.Info.GameServerPort, "The game server's port; 0 picks a free one")
        ->check(port);
    app.add_option("--accounts", worldOptions.AccountsFile,
                   "The file that keeps the accounts; without it they end with the server");
    app.add_option("--test-account", testAccount, "Creates a late-game test account, unless its user name is taken")
        ->option_text("USER PASSWORD");
    app.add_option("--ad-network", adNetwork, "The ad network that the broker lists")
        ->check(CLI::IsMember({"CSJ", "GDT", "ToBid", "ADMOB", "none"}));
    // The help then says "random" instead of the number drawn for this run.
    app.add_option("--seed", worldOptions.Seed, "The seed of the game's dice")->default_str("random");
    CLI11_PARSE(app, argc, argv);

    Data::GameData::Load(Engine::Files::Read(options.PackageFolder / Config::GameData));
    // The file is read again at each call, so a new version in the folder counts without a
    // restart. The lambda keeps its own copy of the path.
    worldOptions.GetVersion = [file = options.PackageFolder / Config::VersionFile] {
        return Engine::Files::Read(file);
    };
    World world(worldOptions);
    if (const auto& [userName, password] = testAccount; !userName.empty() && !world.Accounts.Find(userName))
        world.Accounts.Add(userName, password, MakeLateGamePlayer(Utility::GetTimestamp()));

    const sigset_t stopSignals = BlockStopSignals();
    const GameServer gameServer(world, options.Info.GameServerPort);
    // A requested port of 0 is replaced by the real one here, before the broker is given the
    // options.
    options.Info.GameServerPort = gameServer.GetPort();
    if (adNetwork != "none")
        options.Info.Ads = {{.Name = adNetwork, .AppId = "stand-in", .VideoId = "stand-in", .Priority = 100}};
    const Broker broker(options);
    PrintLine("Game server: " + options.Info.GameServerIP + ':' + std::to_string(gameServer.GetPort()));
    // scripts/play waits for this line.
    PrintLine("Broker: " + broker.GetAddress());

    int signal = 0;
    // The mask keeps the signals pending until this call takes one. Returning then destroys the
    // broker, the game server and the world in that order, so the world outlasts the server that
    // was built on it.
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv)
try
{
    return Run(argc, argv);
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "vantrel-devserver: %s\n", error.what());
    return EXIT_FAILURE;
}
