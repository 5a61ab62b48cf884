/*
 * Drives the client's network code against a game server on a real TCP port. Frames run on the
 * test's thread inside a polling loop, while a manual clock decides when practice and heartbeats
 * fall due. The tests register and log in, then drop connections, restart the server or send bytes
 * that form no message. Accounts live in a file in a temporary folder, and that file is what
 * carries a character over a restart.
 */
#include "tools/devserver/game/GameServer.h"

#include "client/Global.h"
#include "client/network/NetworkManager.h"
#include "data/messages/Requests.h"
#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "tests/support/Eventually.h"
#include "tests/support/FreshClient.h"
#include "tests/support/SampleGameData.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Vantrel::DevServer
{

namespace
{

using namespace std::chrono_literals;
namespace Global = Client::Global;
namespace NetworkManager = Client::NetworkManager;

/// The real client's connection, and a server that keeps its accounts in a file.
class GameServerOverTcp : public testing::Test, protected Testing::FreshClient
{
protected:
    GameServerOverTcp()
    {
        Testing::LoadSampleGameData();
        Game::Username = "user";
        Game::Password = "secret";
        Start(0);
    }

    ~GameServerOverTcp() override { Engine::Pool::Shutdown(); }

    void Start(int port)
    {
        // The old server goes first: it works on the old world, which the next line destroys, and
        // it may hold the very port that is asked for again. The new world has nothing but the
        // accounts file to start from.
        server.reset();
        world = std::make_unique<World>(World::Options{.AccountsFile = folder / "accounts.json"});
        server = std::make_unique<GameServer>(*world, port);
        Config::GameServerPort = server->GetPort();
    }

    static bool RunFramesUntil(const std::function<bool()>& condition)
    {
        return Testing::Eventually([&] {
            OneThreadSynchronizationContext::Instance().Update();
            return condition();
        });
    }

    /// Lets the heartbeat find the connection gone, and the relogin bring a new player.
    bool LogsInAgain()
    {
        const auto before = Global::Player;
        return RunFramesUntil([&] {
            // Each poll moves the clock by a second and lets the pool finish its work before the
            // player is compared.
            clock.Advance(1s);
            Engine::Pool::WaitUntilIdle();
            return Global::Player != before;
        });
    }

    Engine::ManualClock clock;
    Testing::TemporaryFolder folder;
    // Declared before server, so that it is destroyed after it.
    std::unique_ptr<World> world;
    std::unique_ptr<GameServer> server;
};

}

TEST_F(GameServerOverTcp, ACharacterOutlivesADroppedConnectionAndARestart)
{
    NetworkManager::InitializeSocket();
    NetworkManager::Send(Data::RegisterRequestModel("user", "secret", "新人", 0));
    NetworkManager::Send(Data::AuthenticateRequestModel("user", "secret", "Android"));
    ASSERT_TRUE(RunFramesUntil([] { return Global::Player != nullptr; }));

    // Ten seconds are two practice intervals at level 1, each worth 240: 480 in all.
    clock.Advance(10s);
    ASSERT_TRUE(RunFramesUntil([] { return Global::Player->Exp.CurrentExp.ToDouble() == 480; }));
    NetworkManager::Send(Data::CommonRequestModel(Data::RequestType::UpgradePlayer));
    ASSERT_TRUE(RunFramesUntil([] { return Global::Player->Level == 2; }));

    server->DropConnections();
    ASSERT_TRUE(LogsInAgain());

    // The port is read before Start resets the server, so the restarted one listens where the
    // client looks for it.
    Start(server->GetPort());
    ASSERT_TRUE(LogsInAgain());
    EXPECT_EQ(Global::Player->Name, "新人");
    EXPECT_EQ(Global::Player->Level, 2);
}

TEST_F(GameServerOverTcp, AClientThatSendsNoFramesIsDroppedAndOthersAreServed)
{
    NetworkManager::InitializeSocket();
    // The hang-up may take a while to reach the client, so the bytes are sent again until it sees
    // the connection closed.
    ASSERT_TRUE(Testing::Eventually([] {
        NetworkWrapper::Send(std::vector<std::uint8_t>(64, 0xFF));
        return !NetworkWrapper::Connected;
    }));

    // The same server must still accept a newcomer after it has dropped the first connection.
    NetworkManager::InitializeSocket();
    NetworkManager::Send(Data::RegisterRequestModel("user", "secret", "新人", 0));
    NetworkManager::Send(Data::AuthenticateRequestModel("user", "secret", "Android"));
    EXPECT_TRUE(RunFramesUntil([] { return Global::Player != nullptr; }));
}

TEST_F(GameServerOverTcp, APortThatIsTakenIsAnError)
{
    World other;
    EXPECT_THROW(GameServer(other, server->GetPort()), Engine::Error);
}

}
