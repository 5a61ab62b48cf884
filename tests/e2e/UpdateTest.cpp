/*
 * Runs the built game against the built server, each as a process of its own, and checks how new
 * content is taken into use, how damaged content is refused and how a stalled download behaves. A
 * test publishes an update by replacing files in the offered folder and then starting the game.
 * What one run stores in the data folder is there for the next run of the same test.
 */
#include "engine/files/Files.h"
#include "tests/support/Built.h"
#include "tests/support/Drive.h"
#include "tests/support/Installation.h"
#include "tools/devserver/broker/WebServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <latch>

namespace Vantrel::Testing
{

namespace Files = Engine::Files;

/// The real program against the real development server, with the small test logic as its content.
class Update : public testing::Test
{
protected:
    static Process Serve(const Files::Path& folder)
    {
        // The game server reads it; the test logic takes any.
        Files::Replace(folder / "gameData", Files::Read(GetBuilt("package/gameData")));
        // Port 0 lets the system pick free ports, which is why SetUp has to read the address from
        // the output.
        return Process(
            {GetBuilt("bin/vantrel-devserver"), "--package-dir", folder, "--broker-port", "0", "--game-port", "0"});
    }

    void SetUp() override
    {
        // Lines before the address are passed over. Should ReadLine come back empty, value()
        // throws and the loop ends.
        const std::string prefix = "Broker: ";
        while (!broker.starts_with(prefix))
            broker = server.ReadLine().value();
        broker.erase(0, prefix.size());
    }

    void TearDown() override
    {
        // An exit code of 0 is expected, so the server has to handle the signal and leave in
        // order.
        server.Signal(SIGTERM);
        EXPECT_EQ(server.AwaitExit(), 0);
    }

    /// Starts the game, and returns what the login screen says it is made of.
    std::string Play(const std::vector<std::string>& options = {})
    {
        Drive game(broker, installation.Data, installation.Package, options);
        std::string parts = game.TextOf("TextLogic") + ", " + game.TextOf("TextTemplate");
        EXPECT_EQ(game.Quit(), 0);
        return parts;
    }

    // The order of these members matters: the installation has to exist before Serve uses its
    // folder, and it is destroyed after the server.
    Installation installation;
    Process server = Serve(installation.Offered);
    std::string broker;
};

TEST_F(Update, ANewModuleAndANewTemplateAreInUseAtOnceAndInEitherMode)
{
    // The files of the package are offered first, so that both sides begin with the first logic.
    for (const auto& [name, bytes] : Installation::ReadFolder(installation.Package))
        Files::Replace(installation.Offered / name, bytes);
    EXPECT_EQ(Play(), "first logic, first template");

    // Fonts are not among the replaced files, and the check for an absent fonts file rests on
    // that.
    for (const char* name : {"clientDll", "clientPdb", "prefabs", "version"})
        Files::Replace(installation.Offered / name, Installation::ReadBuilt(std::string("second/") + name));
    EXPECT_EQ(Play(), "second logic, second template");
    EXPECT_FALSE(exists(installation.Data / "fonts")) << "what did not change is not downloaded";

    // Nothing new is offered here: only the mode changes, and the content has to stay the same.
    Files::Replace(installation.Root / "settings", R"({"IsInterpreted": false})");
    EXPECT_EQ(Play({"--settings", installation.Root / "settings"}), "second logic, second template");
}

TEST_F(Update, OneFlippedBitEndsInTheDialogAndLeavesTheInstallationUsable)
{
    std::string module = Files::Read(installation.Offered / "clientDll");
    // One bit of the middle byte changes and the length stays, so the size alone cannot give the
    // damage away.
    module[module.size() / 2] ^= 1;
    Files::Replace(installation.Offered / "clientDll", module);

    Drive game(broker, installation.Data, installation.Package);
    EXPECT_EQ(game.TextOf("TextMessage"), "更新失败，请检查网络后重试");
    game.Click("ButtonYes");
    EXPECT_EQ(game.Process.AwaitExit(), 0);

    // The damaged module is still on offer, yet with this version the game starts with its first
    // content.
    Files::Replace(installation.Offered / "version", "1.2.0");
    EXPECT_EQ(Play(), "first logic, first template");
}

TEST_F(Update, AStalledDownloadShowsItsSizeAndDoesNotHoldUpQuitting)
{
    // Declared before the server, whose handler waits on it, so that it outlives the handler.
    std::latch mayAnswer(1);
    const DevServer::WebServer stalling(0, [&](const std::string& target) -> DevServer::WebServer::Answer {
        if (target.starts_with("/info/"))
            return {R"({"GameServerIP":"127.0.0.1","AssetConfig":{"Version":"1.2.1"}})"};
        if (target.starts_with("/assets/"))
            mayAnswer.wait();
        // At 1024 bytes to the KB, 1536 bytes are the 1.5KB that the progress shows.
        return {R"({"Length":1536,"Assets":[{"Name":"gameData","Id":"1"}]})"};
    });
    // Keeps an exception from leaving the test before the latch is released, as the handler would
    // then wait for ever.
    EXPECT_NO_THROW({
        Drive game(stalling.GetAddress(), installation.Data, installation.Package);
        game.Await("TextProgress", "0B/1.5KB");
        EXPECT_EQ(game.TextOf("TextLoading"), "正在更新所有位面...");
        EXPECT_EQ(game.Quit(), 0);
    });
    mayAnswer.count_down();
}

}
