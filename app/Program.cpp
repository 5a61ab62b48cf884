#include "app/Program.h"

#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "engine/security/Base64.h"
#include "host/Config.h"
#include "host/startup/Startup.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/Screens.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace Vantrel::App
{

namespace
{

void HandleSignals()
{
    // A peer that has gone and a file that may not grow are failures of one write, not of the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// Both end the game as closing its window does. A second Ctrl-C ends it on the spot.
void QuitOnStopSignals()
{
    std::signal(SIGTERM, [](int) { Engine::Quit(); });
    std::signal(SIGINT, [](int) {
        Engine::Quit();
        std::signal(SIGINT, SIG_DFL);
    });
}

void Play(const Program& program)
{
    if (!Engine::Application::HasDisplay())
        throw std::runtime_error(
            "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    HandleSignals();
    Game::TrustedKey = Engine::Base64::Decode(BuildInfo::PublicKey);
    Game::OnCreated();

    Engine::Application application("Vantrel", Config::Canvas);
    QuitOnStopSignals();
    const struct Shutdown
    {
        ~Shutdown() { Game::OnDestroyed(); }
    } shutdown;
    Engine::Routine startup = Game::OnStarted();
    // With a quick broker, the game information is in before the first frame is drawn.
    startup.Resume();
    program.RunFrames(application, [&] {
        startup.Resume();
        Game::OnFrame();
    });
}

}

int Program::Main(int argc, char** argv) const
try
{
    if (const std::optional<int> status = ApplyCommandLine(Name, Description, argc, argv))
        return *status;
    Play(*this);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "%s: %s\n", Name, error.what());
    return EXIT_FAILURE;
}

}
