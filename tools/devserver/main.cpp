#include "tools/devserver/broker/Broker.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace
{

using namespace Vantrel::DevServer;

void PrintLine(const std::string& line)
{
    std::puts(line.c_str());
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

    CLI::App app("The development server. It listens on the loopback address only.", "vantrel-devserver");
    const CLI::Range port(0, 65535);
    app.option_defaults()->always_capture_default();
    app.add_option("--package-dir", options.PackageFolder, "The packaged folder to offer")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--broker-port", options.Port, "The broker's port; 0 picks a free one")->check(port);
    app.add_option("--game-port", options.Info.GameServerPort, "The game server's port")->check(port);
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = BlockStopSignals();
    const Broker broker(options);
    // scripts/play waits for this line.
    PrintLine("Broker: " + broker.GetAddress());

    int signal = 0;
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
