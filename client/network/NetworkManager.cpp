/*
 * Owns the connection to the game server and carries messages both ways. Requests are serialized,
 * encrypted and sent by the caller's thread; answers are posted to the main thread and applied
 * there. Connecting blocks, so relogins run on a pool task, while the state of the wait stays on
 * the main thread. Timers drive the heartbeat, the relogins and the check on an awaited answer. A
 * sink, if set, takes the place of the network.
 */
#include "client/network/NetworkManager.h"

#include "client/Global.h"
#include "client/handlers/ServerMessageHandler.h"
#include "client/queues/PopupMessageManager.h"
#include "data/messages/Requests.h"
#include "engine/time/Pool.h"
#include "engine/time/Timer.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/hotfix/Hotfix.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/LogManager.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/ui/Screens.h"
#include "host/ui/UIManager.h"

#include <mutex>
#include <utility>

namespace Vantrel::Client::NetworkManager
{

namespace
{

constexpr std::chrono::milliseconds HeartBeatInterval(10000);
constexpr std::chrono::milliseconds ReloginInterval(10000);
constexpr std::chrono::seconds AnswerTimeout(30);
constexpr std::chrono::seconds AnswerCheckInterval(1);

Sink requestSink;

/// The wait behind the loading panel. Main thread only.
struct Wait
{
    // The fixed moment at which the wait gives up; messages that arrive do not move it.
    Engine::Clock::SteadyTime Deadline;
    // The connection state at the last check, needed to notice a drop between two checks.
    bool WasConnected = false;
    // Tells a silent connection from one that is alive but has not brought the awaited answer.
    bool HeardFromServer = false;
} answerWait;

/// A second caller waits for the first one's connection instead of replacing it.
std::mutex connectMutex;

Network::MessageHandler& GetMessageHandler()
{
    // A static local is set up once, even when several threads ask first, so sending and receiving
    // share the same encryptors.
    static const std::shared_ptr<Network::MessageHandler> messageHandler = [] {
        auto handler = Game::CreateInstace<Network::MessageHandler>("Vantrel.Client.ServerMessageHandler");
        // A program may link the client core without its screens, and then the loader knows no types.
        if (!handler)
            handler = std::make_shared<ServerMessageHandler>();
        handler->AddGameEncryptors();
        handler->InitializeHandlers();
        return handler;
    }();
    return *messageHandler;
}

void ReportFailure()
{
    UIManager::HideLoadingUI();
    PopupMessageManager::AddWarning("服务器连接失败，请检测网络设置");
}

void HeartBeat()
{
    Send(Data::CommonRequestModel(Data::RequestType::Heartbeat));
}

void Reconnect(const Data::AuthenticateRequestModel& request)
{
    InitializeSocket();
    // Without stored credentials there is no login to wait for, so the loading panel is taken down
    // at once.
    if (request.UserName.empty() || request.Password.empty())
        UIManager::HideLoadingUI();
    else
        Send(request);
}

void Relogin()
{
    // A tick that falls into a running attempt is skipped, so attempts do not pile up behind the
    // mutex.
    if (NetworkWrapper::Connected || Connecting)
        return;
    // The wait and the credentials belong to the main thread.
    OneThreadSynchronizationContext::Instance().Post([] {
        AwaitAnswer();
        const Data::AuthenticateRequestModel request(Game::Username, Game::Password, Config::Platform);
        // The request is captured by value because the task outlives this function.
        Engine::Pool::Run([request] { Reconnect(request); });
    });
}

void CheckWait();

Engine::Timer heartbeatTimer(HeartBeat);
Engine::Timer reloginTimer(Relogin);
// The timer only posts the check, since answerWait may be touched on the main thread alone.
Engine::Timer answerTimer([] { OneThreadSynchronizationContext::Instance().Post(CheckWait); });

void StartHeartBeatTimer()
{
    heartbeatTimer.Start(HeartBeatInterval);
}

void CheckWait()
{
    // The answer has cleared the flag, so the wait is over and the timer can rest.
    if (!Game::ShowLoadingUI)
        return answerTimer.Stop();
    const bool isConnected = NetworkWrapper::Connected;
    // Lost means up at the last check and down now. A wait that begins offline is not lost, so it
    // has until the deadline to connect.
    const bool isLost = std::exchange(answerWait.WasConnected, isConnected) && !isConnected;
    if (!isLost && Engine::Clock::Steady() < answerWait.Deadline)
        return;
    // Or the next try would go into the same dead connection.
    if (!isLost && !answerWait.HeardFromServer)
        NetworkWrapper::Disconnect();
    ReportFailure();
}

void Connect()
{
    try
    {
        NetworkWrapper::Init([](const std::exception& error) { LogManager::Log(error); }, Receive, GetMessageHandler());
        // The heartbeat starts only after Init has returned without an exception.
        StartHeartBeatTimer();
    }
    catch (const std::exception& error)
    {
        // Quitting breaks the connect off, and must not wait for the remote log.
        if (Engine::Pool::GetShutdownToken().stop_requested())
            return;
        LogManager::Log(error);
        ReportFailure();
    }
}

}

void InitializeSocket()
{
    const std::scoped_lock lock(connectMutex);
    Connecting = true;
    // Checked under the lock, so a caller that waited for a successful attempt finds the
    // connection up and does not open another.
    if (!NetworkWrapper::Connected && !requestSink)
        Connect();
    Connecting = false;
}

void Send(const Data::DataModel& dataModel) noexcept
{
    try
    {
        // A sink gets the plain bytes; only the network path encrypts them.
        if (requestSink)
            requestSink(dataModel.ToBytes());
        else
            NetworkWrapper::Send(GetMessageHandler().Encrypt(dataModel.ToBytes()));
    }
    catch (const std::exception& error)
    {
        LogManager::Log(error);
    }
}

void AwaitAnswer()
{
    // Relogins that follow each other unanswered share one deadline.
    if (Game::ShowLoadingUI)
        return;
    UIManager::ShowLoadingUI();
    // The assignment also sets both flags back to false, so a new wait does not inherit what the
    // last one saw.
    answerWait = {.Deadline = Engine::Clock::Steady() + AnswerTimeout};
    answerTimer.Start(AnswerCheckInterval);
}

void Receive(std::vector<std::uint8_t> message)
{
    OneThreadSynchronizationContext::Instance().Post([message = std::move(message)] {
        // Set before the message is handled, because even one that fails to apply proves that the
        // server answers.
        answerWait.HeardFromServer = true;
        try
        {
            GetMessageHandler().HandleMessage(message, Global::Player);
        }
        catch (const std::exception& error)
        {
            LogManager::Log(std::string("socket process ") + error.what());
        }
    });
}

void StartReloginTimer()
{
    reloginTimer.Start(ReloginInterval);
}

void StopReloginTimer()
{
    reloginTimer.Stop();
}

void SetSink(Sink sink)
{
    requestSink = std::move(sink);
}

}
