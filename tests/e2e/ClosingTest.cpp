/*
 * Checks that the game ends promptly and with exit code 0 at four stages: looking for the broker,
 * downloading, connecting and playing. Each test brings the game to its stage, waits for a sign on
 * the screen that it is there, and hands it to one shared check. The test parameter chooses the
 * way to end it, where 0 is the window and another value is a signal. A broker or server that
 * holds back its answer keeps the game at the stage meanwhile.
 */
#include "tests/support/Built.h"
#include "tests/support/Eventually.h"
#include "tests/support/Installation.h"
#include "tests/support/PlayTest.h"
#include "tests/support/ScriptedServer.h"
#include "tools/devserver/broker/Broker.h"

#include <csignal>

namespace Vantrel::Testing
{

using namespace std::chrono_literals;

/// Ends the game at each stage, by closing its window or else by the signal that is the parameter.
class Closing : public PlayTest, public testing::WithParamInterface<int>
{
protected:
    static void ExpectAPromptEnd(Drive& game)
    {
        const auto start = std::chrono::steady_clock::now();
        if (GetParam() != 0)
            game.Process.Signal(GetParam());
        // Exit code 0 is expected after a signal too, so the game has to catch it and end in order
        // instead of being killed by it.
        EXPECT_EQ(GetParam() == 0 ? game.Quit() : game.Process.AwaitExit(), 0);
        // The shortest time-out that it might sit out is the connect's five seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    }

    /// Closes the game while its broker holds back the answer to a request.
    void CloseWhileWaitingFor(const std::string& request, const std::string& splashText)
    {
        // Both flags are shared with the broker's handler, which runs beside the test. They are
        // declared before the broker so that they outlive it.
        std::atomic<bool> isAsked = false;
        std::atomic<bool> mayAnswer = false;
        const DevServer::WebServer broker(0, [&](const std::string& target) -> DevServer::WebServer::Answer {
            if (target.starts_with(request))
            {
                isAsked = true;
                Eventually([&] { return mayAnswer.load(); });
            }
            if (target.starts_with("/info/"))
                return {R"({"GameServerIP":"127.0.0.1","AssetConfig":{"Version":"1.2.1"}})"};
            return {R"({"Length":1536,"Assets":[{"Name":"gameData","Id":"1"}]})"};
        });
        Drive game(broker.GetAddress(), installation.Data, installation.Package);
        game.Await("TextLoading", splashText);
        // The splash text alone does not prove that the request is under way, so the end waits
        // until the broker has received it.
        EXPECT_TRUE(Eventually([&] { return isAsked.load(); }));
        ExpectAPromptEnd(game);
        // Releases the handler, which would otherwise still be waiting when the broker is
        // destroyed.
        mayAnswer = true;
    }

    Installation installation;
};

TEST_P(Closing, OnTheSplashScreenOfABrokerThatNeverAnswers)
{
    CloseWhileWaitingFor("/info/", "正在寻找位面传送门...");
}

TEST_P(Closing, DuringADownload)
{
    CloseWhileWaitingFor("/assets/", "正在更新所有位面...");
}

TEST_P(Closing, WhileConnecting)
{
    ScriptedServer server;
    server.Stall();
    DevServer::Broker::Options options{.PackageFolder = GetBuilt("package")};
    options.Info.GameServerPort = Config::GameServerPort;
    const DevServer::Broker broker(options);

    Drive game(broker.GetAddress(), installation.Data, GetBuilt("package"));
    game.Click("ButtonLogin");
    game.Await("LoadingPanel");
    ExpectAPromptEnd(game);
}

TEST_P(Closing, WhilePlaying)
{
    ExpectAPromptEnd(StartLateGame());
}

// The prefix is left empty, so a test is called, for example, Closing.WhilePlaying/BySigterm.
INSTANTIATE_TEST_SUITE_P(, Closing, testing::Values(0, SIGTERM, SIGINT), [](const auto& way) {
    return way.param == 0 ? "ByTheWindow" : way.param == SIGTERM ? "BySigterm" : "ByCtrlC";
});

}
