/*
 * Kills the real game at random points of an update and checks that the next start completes it
 * and keeps the player's own files. Each round resets the data folder, runs the game against a
 * slowed broker until the chosen step, kills it, and starts it again against the direct one. Steps
 * are numbered through: 0 is the start, 1 to 3 are requests, and 4 to 25 are changes in the data
 * folder. The random numbers come from the test's seed, so a seed repeats its choice of steps.
 */
#include "engine/files/Descriptor.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "host/Game.h"
#include "host/storage/PlayerStorage.h"
#include "tests/support/Built.h"
#include "tests/support/Drive.h"
#include "tests/support/Eventually.h"
#include "tests/support/Installation.h"
#include "tools/devserver/broker/Broker.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace Vantrel::Testing
{

using namespace std::chrono_literals;

/// The real program, killed while it updates from the first edition to the second. The parameter is the seed.
class KilledUpdate : public testing::TestWithParam<unsigned>
{
protected:
    static constexpr int Kills = 25;
    static constexpr int Requests = 3;
    /// Five assets, their sidecars and the version, each created and then moved into place.
    static constexpr int FileEvents = 22;
    static constexpr auto BrokerDelay = 10ms;

    KilledUpdate()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The test itself writes and reads the player's files with the game's code, which must use
        // the same folder as the process under test.
        Engine::Files::DataFolder = installation.Data;
    }

    void InstallFirstEdition() const
    {
        // Removes what the last round installed. The saving below brings the folder back, which
        // must exist before KillAfter can watch it.
        remove_all(installation.Data);
        Game::SaveUser("道友", "secret");
        Game::UpdatePlayerConfig("settings", "uiZoom", "0.9");
    }

    /// Kills the game shortly after a step of its update: its start, a request, or a change in the data folder.
    void KillAfter(int step)
    {
        // The watch begins after the player's files are written and before the game starts, so it
        // counts the game's changes alone and misses none.
        const Engine::Descriptor watch(inotify_init1(IN_CLOEXEC), "inotify");
        watch.Check(inotify_add_watch(watch.Get(), installation.Data.c_str(), IN_CREATE | IN_MOVED_TO));
        const DevServer::WebServer slowBroker(0, [this](const std::string& target) -> DevServer::WebServer::Answer {
            // Counted before the delay and before the request is passed on, so a kill can also hit
            // a request that is still unanswered.
            ++requests;
            std::this_thread::sleep_for(BrokerDelay);
            return {Engine::Http::Request(broker.GetAddress() + target, {}).TakeResponse().Body};
        });
        requests = 0;
        Process game({GetBuilt("bin/vantrel"), "--broker", slowBroker.GetAddress(), "--data-dir", installation.Data,
                      "--package-dir", installation.Package});

        if (step <= Requests)
        {
            ASSERT_TRUE(Eventually([&] { return requests >= step; }));
            // Waits up to 30 milliseconds, against a delay of 10, so the kill falls sometimes
            // before the answer and sometimes after it.
            std::this_thread::sleep_for(3 * BrokerDelay * std::uniform_real_distribution()(random));
        }
        // Runs only for steps beyond the requests: step 10 reads seven events, and the kill
        // follows the seventh.
        for (int event = Requests; event < step; ++event)
        {
            pollfd ready{.fd = watch.Get(), .events = POLLIN};
            ASSERT_EQ(poll(&ready, 1, 30'000), 1);
            // Room for one event and no more: its name is padded to the size of its head.
            std::array<char, 2 * sizeof(inotify_event)> oneEvent{};
            watch.Check(read(watch.Get(), oneEvent.data(), oneEvent.size()));
        }
        game.Signal(SIGKILL);
        EXPECT_EQ(game.AwaitExit(), -SIGKILL);
    }

    void ExpectASoundStart()
    {
        Drive game(broker.GetAddress(), installation.Data, installation.Package);
        EXPECT_EQ(game.TextOf("TextLogic"), "second logic");
        EXPECT_EQ(game.TextOf("TextTemplate"), "second template");
        EXPECT_EQ(game.Quit(), 0);

        auto installed = Installation::ReadFolder(installation.Data);
        // A file that is missing reads as empty here and so differs from the bytes offered.
        for (const auto& [name, bytes] : Installation::ReadFolder(installation.Offered))
            EXPECT_TRUE(installed[name] == bytes) << name;
        EXPECT_FALSE(installed.contains(".draft"));

        Game::LoadUser();
        Game::LoadPlayerConfigs();
        EXPECT_EQ(Game::Username + ' ' + Game::Password, "道友 secret");
        EXPECT_EQ(Game::PlayerConfigs["settings"]["uiZoom"], "0.9");
    }

    Installation installation;
    DevServer::Broker broker{{.PackageFolder = installation.Offered}};
    // Raised by the slow broker's handler while the test waits for it, hence atomic.
    std::atomic<int> requests = 0;
    std::mt19937 random{GetParam()};
};

TEST_P(KilledUpdate, TheNextStartCompletesItAndThePlayersOwnFilesAreIntact)
{
    std::uniform_int_distribution beforeTheWrites(0, Requests);
    std::uniform_int_distribution amongTheWrites(Requests + 1, Requests + FileEvents);
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill)
    {
        // Every third kill, 9 of the 25, comes at the start or at a request, and the other 16 come
        // among the file changes. Both ranges include their ends.
        const int step = kill % 3 == 0 ? beforeTheWrites(random) : amongTheWrites(random);
        SCOPED_TRACE("killed after step " + std::to_string(step));
        InstallFirstEdition();
        KillAfter(step);
        ExpectASoundStart();
    }
}

// Four seeds with 25 kills each make the hundred.
INSTANTIATE_TEST_SUITE_P(AHundredTimes, KilledUpdate, testing::Values(1, 2, 3, 4));

}
