#include "client/network/NetworkManager.h"

#include "client/Global.h"
#include "client/handlers/ServerMessageHandler.h"
#include "client/queues/PopupMessageManager.h"
#include "data/messages/Requests.h"
#include "engine/time/Pool.h"
#include "engine/time/Timer.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/LogManager.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/ui/UIManager.h"

#include <mutex>

namespace Vantrel::Client::NetworkManager
{

namespace
{

constexpr std::chrono::milliseconds HeartBeatInterval(10000);
constexpr std::chrono::milliseconds ReloginInterval(10000);

Sink requestSink;

/// A second caller waits for the first one's connection instead of replacing it.
std::mutex connectMutex;

Network::MessageHandler& GetMessageHandler()
{
    static const std::unique_ptr<Network::MessageHandler> messageHandler = [] {
        auto handler = std::make_unique<ServerMessageHandler>();
        handler->AddGameEncryptors();
        handler->InitializeHandlers();
        return handler;
    }();
    return *messageHandler;
}

void HeartBeat()
{
    Send(Data::CommonRequestModel(Data::RequestType::Heartbeat));
}

void Reconnect(const Data::AuthenticateRequestModel& request)
{
    InitializeSocket();
    if (request.UserName.empty() || request.Password.empty())
        UIManager::HideLoadingUI();
    else
        Send(request);
}

void Relogin()
{
    if (NetworkWrapper::Connected || Connecting)
        return;
    UIManager::ShowLoadingUI();
    // The credentials belong to the main thread.
    OneThreadSynchronizationContext::Instance().Post([] {
        const Data::AuthenticateRequestModel request(Game::Username, Game::Password, Config::Platform);
        Engine::Pool::Run([request] { Reconnect(request); });
    });
}

Engine::Timer heartbeatTimer(HeartBeat);
Engine::Timer reloginTimer(Relogin);

void Connect()
{
    try
    {
        NetworkWrapper::Init([](const std::exception& error) { LogManager::Log(error); }, Receive, GetMessageHandler());
        heartbeatTimer.Start(HeartBeatInterval);
    }
    catch (const std::exception& error)
    {
        // Quitting breaks the connect off, and must not wait for the remote log.
        if (Engine::Pool::GetShutdownToken().stop_requested())
            return;
        LogManager::Log(error);
        UIManager::HideLoadingUI();
        PopupMessageManager::AddWarning("服务器连接失败，请检测网络设置");
    }
}

}

void InitializeSocket()
{
    const std::scoped_lock lock(connectMutex);
    Connecting = true;
    if (!NetworkWrapper::Connected && !requestSink)
        Connect();
    Connecting = false;
}

void Send(const Data::DataModel& dataModel) noexcept
{
    try
    {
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

void Receive(std::vector<std::uint8_t> message)
{
    OneThreadSynchronizationContext::Instance().Post([message = std::move(message)] {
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
