/*
 * Drives NetworkManager against a scripted server through logins, experience ticks, heartbeats,
 * lost connections and faults. Time has two sources: heartbeats, relogins and waits follow the
 * ManualClock that the tests move, while sockets and pool tasks run in real time and have to be
 * awaited. Work for the main thread and popups are carried out when the test plays the main loop,
 * usually through RunFramesUntil. A login goes Connect, Send, AcceptLogin, and the server then
 * reads the client's messages in the order they were sent.
 */
#include "client/network/NetworkManager.h"

#include "client/Dialogs.h"
#include "client/Global.h"
#include "client/queues/PopupMessageManager.h"
#include "data/helper/Packing.h"
#include "data/messages/Requests.h"
#include "data/messages/Responses.h"
#include "data/player/Player.h"
#include "engine/time/Clock.h"
#include "engine/time/Pool.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/ui/Screens.h"
#include "tests/support/Eventually.h"
#include "tests/support/FreshClient.h"
#include "tests/support/FromServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleGameData.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SilentBroker.h"

#include <gmock/gmock.h>

namespace Vantrel::Client
{

namespace
{

using namespace std::chrono_literals;
using Network::Bytes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const Bytes Heartbeat = {5, 0};
const Data::AuthenticateRequestModel Credentials("user", "secret", "Android");

class Connection : public testing::Test, protected Testing::FreshClient
{
protected:
    Connection()
    {
        Testing::LoadSampleGameData();
        Game::Username = Credentials.UserName;
        Game::Password = Credentials.Password;
        Game::UpdateVersion = false;
        Dialogs::ShowPopup = [this](const std::string& message, const std::string&, int) { popups.push_back(message); };
    }

    // This body runs before the members are destroyed, so the pool is shut down while the clock,
    // the log and the server still exist.
    ~Connection() override { Engine::Pool::Shutdown(); }

    // Plays the main loop on the test's own thread: queued work first, then popups, then the
    // condition. The result is false if the condition did not come true in time.
    bool RunFramesUntil(const std::function<bool()>& condition)
    {
        return Testing::Eventually([&] {
            mainThread.Update();
            PopupMessageManager::ProcessMessages();
            return condition();
        });
    }

    // Ten seconds is the period of both the heartbeat and the relogin. The wait lets pool tasks
    // that the clock set off finish before the test looks at their effect.
    void PassTenSeconds()
    {
        clock.Advance(10s);
        Engine::Pool::WaitUntilIdle();
    }

    void Connect()
    {
        NetworkManager::InitializeSocket();
        server.Accept();
    }

    // Plays the server's side of a login, for which the credentials have to be the next unread
    // message. The name goes into the JSON unescaped, so it must not contain a quote or a
    // backslash. A failed ASSERT leaves this helper but not the test that called it.
    void AcceptLogin(const std::string& name)
    {
        EXPECT_EQ(server.Read(), Credentials.ToBytes());
        Data::CommonResponseModel answer(Data::ResponseType::PlayerInfo);
        answer.Id = 1;
        answer.Message = Data::Helper::EncryptString(R"({"Name":")" + name + R"("})");
        server.Write(answer.ToBytes());
        ASSERT_TRUE(RunFramesUntil([&] { return Global::Player && Global::Player->Name == name; }));
    }

    void LogIn()
    {
        Connect();
        NetworkManager::Send(Credentials);
        AcceptLogin("甲");
    }

    void SendTick(double exp)
    {
        Data::ExpResponseModel tick;
        tick.Current = Data::Number(exp);
        tick.Delta = Data::Number(1);
        server.Write(tick.ToBytes());
    }

    // The value has to differ from the current one, or the check would pass before the tick
    // arrives; hence 120 first and 340 after the relogin.
    void ExpectTickToApply(double exp)
    {
        SendTick(exp);
        EXPECT_TRUE(RunFramesUntil([&] { return Global::Player->Exp.CurrentExp.BaseValue == exp; }));
    }

    /// Everything that the client has sent since the last read, up to a request made for the purpose.
    std::vector<Bytes> ReadAll()
    {
        // The extra 1 sets this request apart from a timer's heartbeat, so it can mark the end. An
        // empty read ends the loop as well.
        const Data::CommonRequestModel last(Data::RequestType::Heartbeat, 1);
        NetworkManager::Send(last);
        std::vector<Bytes> messages;
        for (Bytes message = server.Read(); message != last.ToBytes() && !message.empty(); message = server.Read())
            messages.push_back(message);
        return messages;
    }

    OneThreadSynchronizationContext& mainThread = OneThreadSynchronizationContext::Instance();
    Engine::ManualClock clock;
    Testing::LogCapture log;
    Testing::ScriptedServer server;
    std::vector<std::string> popups;
};

}

TEST_F(Connection, ItLogsInTicksLosesTheServerAndLogsInAgainUnaided)
{
    LogIn();
    ExpectTickToApply(120);
    PassTenSeconds();
    EXPECT_THAT(ReadAll(), ElementsAre(Heartbeat));

    server.GoDown();
    popups.clear();
    // One period may not be enough to notice the loss, so the clock moves on with each attempt.
    ASSERT_TRUE(RunFramesUntil([&] {
        PassTenSeconds();
        return !popups.empty();
    }));
    EXPECT_EQ(popups.front(), "服务器连接失败，请检测网络设置");
    EXPECT_FALSE(Game::ShowLoadingUI);

    server.Listen();
    PassTenSeconds();
    // The flag is up from the relogin attempt until the login has been answered.
    EXPECT_TRUE(Game::ShowLoadingUI);
    server.Accept();
    AcceptLogin("乙");
    EXPECT_FALSE(Game::ShowLoadingUI);
    ExpectTickToApply(340);

    PassTenSeconds();
    EXPECT_THAT(ReadAll(), ElementsAre(Heartbeat));
    EXPECT_THAT(log.GetLines(), Contains(HasSubstr("Connection failed")));
    EXPECT_THAT(log.GetLines(), Not(Contains(HasSubstr(Credentials.Password))));
}

TEST_F(Connection, AStreamThatIsNoFrameIsRecoveredByTheRelogin)
{
    LogIn();
    server.WriteRaw({91, 2, 0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(RunFramesUntil([&] { return !log.GetLines().empty(); }));
    EXPECT_THAT(log.GetLines(), ElementsAre(HasSubstr("no frame")));

    // The relogin opens a new connection, so the server has to accept once more before it can read
    // the credentials.
    PassTenSeconds();
    server.Accept();
    AcceptLogin("乙");
}

TEST_F(Connection, MessagesThatCannotBeHandledAreLoggedAndTheNextOneIs)
{
    Connect();
    // There is no player before the login, so this tick fails and leaves the first of the two log
    // lines.
    SendTick(1);
    // One byte of message, inside a frame that is long enough to be read.
    server.WriteRaw({91, 1, 13, 0, 37, 37, 37, 37, 37, 37, 37, 37, 1, 1, 0, 4, 0});

    NetworkManager::Send(Credentials);
    AcceptLogin("甲");

    EXPECT_THAT(log.GetLines(), ElementsAre(testing::_, testing::StartsWith("socket process ")));
}

TEST_F(Connection, AMessageAfterFiveLoggedFaultsShowsWithinASecondThoughTheLogPathNeverAnswers)
{
    const Testing::SilentBroker broker;
    LogIn();

    // Taken from the real clock, since the manual one stands still here and could not show a
    // delay.
    const auto start = std::chrono::steady_clock::now();
    // A tag without its value fails each of these.
    for (int fault = 0; fault < 5; ++fault)
        server.Write({41, 0, 1});
    server.Write(Testing::Answer(Data::ResponseType::Message, {.Message = "后来的消息"}).ToBytes());
    ASSERT_TRUE(RunFramesUntil([&] { return !popups.empty(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    EXPECT_THAT(popups, ElementsAre("后来的消息"));
    EXPECT_THAT(log.GetLines(), testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("failed"))));
    ASSERT_TRUE(Testing::Eventually([&] { return !broker.GetLines().empty(); }));
    EXPECT_EQ(broker.GetLines().front(), log.GetLines().front());
}

TEST_F(Connection, EveryFaultOfABurstThenSilenceReachesTheBrokerOrIsCounted)
{
    constexpr int Faults = 600;
    Testing::SilentBroker broker;
    LogIn();

    for (int fault = 0; fault < Faults; ++fault)
        server.Write({41, 0, 1});
    // The faults are all logged before the broker answers, so the backlog has to hold or drop the
    // whole burst.
    ASSERT_TRUE(RunFramesUntil([&] { return log.GetLines().size() == Faults; }));
    broker.Answer();

    // Adds up the faults the broker was told of: a plain line counts as one, a notice as the
    // number it names. For instance, 590 lines and a notice of 10 make 600.
    const auto toldOf = [&] {
        constexpr std::string_view Dropped = "Log lines dropped: ";
        int count = 0;
        for (const std::string& line : broker.GetLines())
            count += line.starts_with(Dropped) ? std::stoi(line.substr(Dropped.size())) : 1;
        return count;
    };
    EXPECT_TRUE(Testing::Eventually([&] { return toldOf() == Faults; })) << toldOf();
    // Faults has to stay above what the backlog can hold, or no notice is sent and this fails.
    EXPECT_THAT(broker.GetLines(), Contains(testing::StartsWith("Log lines dropped: ")));
}

TEST_F(Connection, ConnectingWhileConnectedKeepsTheSocketAndTheHeartbeatsPhase)
{
    // Three tasks try to connect at once, yet a single Accept has to serve them all.
    for (int task = 0; task < 3; ++task)
        Engine::Pool::Run(NetworkManager::InitializeSocket);
    Engine::Pool::WaitUntilIdle();
    server.Accept();

    clock.Advance(9999ms);
    // If this call restarted the timer, the next heartbeat would come at 19999 ms instead of 10000
    // ms.
    NetworkManager::InitializeSocket();
    EXPECT_THAT(ReadAll(), testing::IsEmpty());
    clock.Advance(1ms);
    EXPECT_THAT(ReadAll(), ElementsAre(Heartbeat));
}

TEST_F(Connection, AReloginWithoutCredentialsClearsItsLoadingFlag)
{
    // The relogin still connects, but without a password it sends no login, so no answer could
    // take the flag down.
    Game::Password.clear();
    NetworkManager::StartReloginTimer();

    PassTenSeconds();

    server.Accept();
    EXPECT_FALSE(Game::ShowLoadingUI);
    EXPECT_THAT(ReadAll(), testing::IsEmpty());
}

TEST_F(Connection, ASilentServerIsGivenUpAfterHalfAMinute)
{
    // The wait begins before the connection exists, and 29 + 1 seconds reach its limit.
    NetworkManager::AwaitAnswer();
    Connect();
    NetworkManager::Send(Credentials);

    clock.Advance(29s);
    EXPECT_TRUE(Game::ShowLoadingUI);
    clock.Advance(1s);
    EXPECT_FALSE(Game::ShowLoadingUI);
    EXPECT_FALSE(NetworkWrapper::Connected) << "so that the next try connects anew";
    // Another minute must not bring a second popup, as ElementsAre accepts exactly one.
    clock.Advance(60s);
    PopupMessageManager::ProcessMessages();
    EXPECT_THAT(popups, ElementsAre("服务器连接失败，请检测网络设置"));
}

TEST_F(Connection, AServerThatClosesEndsTheWaitAsSoonAsASendFails)
{
    NetworkManager::AwaitAnswer();
    Connect();
    clock.Advance(1s);
    server.GoDown();
    // TCP may still take a send after the peer has closed, so sending is repeated until one fails.
    ASSERT_TRUE(Testing::Eventually([] {
        NetworkManager::Send(Credentials);
        return !NetworkWrapper::Connected;
    }));

    clock.Advance(1s);
    EXPECT_FALSE(Game::ShowLoadingUI);
    EXPECT_TRUE(RunFramesUntil([&] { return !popups.empty(); }));
}

TEST_F(Connection, AnAnsweredWaitIsOverAndAnUnansweredOneKeepsALiveConnection)
{
    NetworkManager::AwaitAnswer();
    LogIn();
    clock.Advance(1s);
    // Set by hand in place of another user of the flag: a wait that was answered must not clear it
    // when its old limit passes.
    Game::ShowLoadingUI = true;
    clock.Advance(60s);
    EXPECT_TRUE(Game::ShowLoadingUI.exchange(false)) << "this flag is somebody else's";

    NetworkManager::AwaitAnswer();
    ExpectTickToApply(120);
    // The tick arrived during this wait and showed the connection to be alive, so the limit clears
    // the flag but keeps the socket, unlike with a silent server.
    clock.Advance(30s);
    EXPECT_FALSE(Game::ShowLoadingUI);
    EXPECT_TRUE(NetworkWrapper::Connected);
}

TEST_F(Connection, AnUnansweredReloginIsGivenUpAndTriedAgain)
{
    LogIn();
    NetworkWrapper::Disconnect();
    PassTenSeconds();
    server.Accept();
    EXPECT_TRUE(Game::ShowLoadingUI);

    ASSERT_TRUE(RunFramesUntil([&] {
        clock.Advance(1s);
        return !Game::ShowLoadingUI;
    }));
    PassTenSeconds();
    server.Accept();
    AcceptLogin("乙");
}

TEST_F(Connection, NoReloginComesDuringAConnectOrAfterALogout)
{
    LogIn();
    NetworkWrapper::Disconnect();

    NetworkManager::Connecting = true;
    PassTenSeconds();
    // Lowered again so that the next ten seconds depend on the stopped timer alone.
    NetworkManager::Connecting = false;
    NetworkManager::StopReloginTimer();
    PassTenSeconds();

    EXPECT_FALSE(NetworkWrapper::Connected);
    EXPECT_FALSE(Game::ShowLoadingUI);
}

}
