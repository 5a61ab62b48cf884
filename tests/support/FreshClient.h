#pragma once

#include "client/Dialogs.h"
#include "client/Global.h"
#include "client/network/NetworkManager.h"
#include "client/queues/AnalysisAdaptor.h"
#include "client/queues/PopupMessageManager.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/sdk/Analytics.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/LogManager.h"
#include "host/services/MessageCenter.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/ui/Screens.h"

namespace Vantrel::Testing
{

/// Gives back, when it ends, what the client logic and its host keep for the whole run, as a fresh process has it: no
/// player, connection, timer, task or listener, nothing queued, and the flags and credentials at their defaults. A test
/// that signs in, connects or queues holds one, so that the next test in the same program starts clean.
class FreshClient
{
public:
    FreshClient() = default;
    FreshClient(const FreshClient&) = delete;
    FreshClient& operator=(const FreshClient&) = delete;

    ~FreshClient()
    {
        using namespace Client;
        NetworkManager::StopReloginTimer();
        NetworkManager::SetSink({});
        NetworkWrapper::Disconnect();
        // What the socket and the pool posted still belongs to this test.
        Engine::Log::Guard([] { OneThreadSynchronizationContext::Instance().Update(); });
        Engine::Pool::Shutdown();
        NetworkManager::Connecting = false;

        Engine::Analytics::Stop();
        Dialogs::ShowPopup = [](const std::string&, const std::string&, int) {};
        PopupMessageManager::ProcessMessages();
        AnalysisAdaptor::ExecuteEvents();
        Dialogs::ShowPopup = {};
        Dialogs::ShowRewards = {};
        MessageCenter::ClearALLMsgListener();

        Global::Player = nullptr;
        Global::ServerNotice.clear();
        Global::OfflineMessage.clear();
        Global::DunWuDianSelected = 1;
        Global::InDaoXinUI = false;

        Game::ShowLoadingUI = false;
        Game::Login = false;
        Game::UpdateVersion = true;
        Game::Username.clear();
        Game::Password.clear();
        Game::PlayerConfigs.clear();
        Config::LogToServer = false;
        LogManager::Shutdown();
        LogManager::ResumeForTests();
        Config::LogUsers.clear();
        Engine::Files::DataFolder.clear();
    }
};

}
