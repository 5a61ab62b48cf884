/*
 * Sets up one test's servers inside the test process and the game in a process of its own, which
 * is given the broker's address. `Start` builds them in the order in which each needs the last:
 * the character's account, the game server, the broker that is told its port, then the game.
 * `TearDown` quits the game, ends the broker and then judges the failures that the broker's log
 * callback has gathered.
 */
#include "tests/support/PlayTest.h"

#include "engine/files/Files.h"
#include "host/services/Utility.h"
#include "tests/support/Built.h"
#include "tests/support/SampleGameData.h"
#include "tools/devserver/broker/Broker.h"
#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/game/LateGame.h"

#include <mutex>

namespace Vantrel::Testing
{

// Members are destroyed in reverse order, so the broker and the game server end before the world,
// the list and the lock that they use.
struct PlayTest::Servers
{
    std::mutex mutex;
    std::vector<std::string> failures;
    DevServer::World world{{.GetVersion = [] { return Engine::Files::Read(GetBuilt("package/version")); }}};
    std::optional<DevServer::GameServer> gameServer;
    std::optional<DevServer::Broker> broker;
};

PlayTest::PlayTest() : servers(std::make_unique<Servers>())
{
    LoadSampleGameData();
}

PlayTest::~PlayTest() = default;

void PlayTest::TearDown()
{
    if (game)
    {
        EXPECT_EQ(game->Quit(), 0);
        EXPECT_THAT(game->Process.GetErrors(), testing::Not(testing::HasSubstr(".qml"))) << "a QML warning";
    }
    // Ends the broker first, because the next line reads `failures` without the lock.
    servers->broker.reset();
    EXPECT_THAT(servers->failures, testing::IsEmpty());
}

Drive& PlayTest::Start(const Setup& setup)
{
    const auto character = DevServer::MakeLateGamePlayer(Utility::GetTimestamp());
    if (setup.Adjust)
    {
        setup.Adjust(*character);
        character->Restore();
    }
    servers->world.Accounts.Add("tester", "secret", character);

    DevServer::Broker::Options options{.PackageFolder = GetBuilt("package")};
    options.Info.GameServerPort = servers->gameServer.emplace(servers->world).GetPort();
    options.Info.LogToServer = true;
    if (!setup.AdNetwork.empty())
        options.Info.Ads = {{.Name = setup.AdNetwork, .AppId = "stand-in", .VideoId = "stand-in", .Priority = 100}};
    options.OnLog = [this](const std::string& line) {
        // An error names the place of its throw, a screen's failure its step.
        const std::scoped_lock lock(servers->mutex);
        if (line.find(" at ") != std::string::npos || line.find("() ") != std::string::npos)
            servers->failures.push_back(line);
    };
    return game.emplace(servers->broker.emplace(options).GetAddress(), dataFolder.GetPath(), GetBuilt("package"));
}

Drive& PlayTest::StartLateGame(const Setup& setup)
{
    Start(setup);
    game->Type("LoginPanel/PanelUserName/InputFieldUserName", "tester");
    game->Type("LoginPanel/PanelPassowrd/InputFieldPassword", "secret");
    game->Click("ButtonLogin");
    game->Await("Main/TextAge", "年");
    DismissDialogs();
    return *game;
}

void PlayTest::ChangeCharacter(const std::string& userName, const std::function<void(Data::Player&)>& adjust)
{
    servers->gameServer->Run([&] {
        const auto account = servers->world.Accounts.Find(userName);
        // A fatal assertion leaves only this lambda: for an unknown name nothing is changed, and
        // the calling test goes on.
        ASSERT_TRUE(account) << userName;
        adjust(*account->Player);
        account->Player->Restore();
    });
}

void PlayTest::DismissDialogs()
{
    // Looks again after each click, so a dialog that comes up after the last one is closed as
    // well.
    while (!game->Find("ButtonYes").empty())
        game->Click("ButtonYes");
}

}
