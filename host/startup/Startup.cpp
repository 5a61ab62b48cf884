/*
 * Takes the application from its creation to the client logic, and shuts it down at the end.
 * `OnCreated` reads the stored state and starts verifying files in the background; `OnStarted`
 * sends the broker request, opens the screens and returns the `InitializeGame` routine. That
 * routine asks the broker, brings the assets up to date and loads the client logic, letting a
 * frame pass between steps so that the status can be drawn. A stop that is foreseen goes through
 * `EndStartup` and sets `HasStartupEnded`, while exceptions reach `FailStartup`.
 */
#include "host/startup/Startup.h"

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/scene/Fonts.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/ads/Ad.h"
#include "host/analytics/Analysis.h"
#include "host/broker/BrokerJson.h"
#include "host/hotfix/Hotfix.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/LogHooks.h"
#include "host/services/LogManager.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/services/Utility.h"
#include "host/startup/AssetUpdate.h"
#include "host/startup/StartupFailure.h"
#include "host/storage/GameFiles.h"
#include "host/storage/PlayerStorage.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/Screens.h"
#include "host/ui/UIManager.h"

#include <fmt/core.h>

#include <utility>

namespace Vantrel::Game
{

using Engine::Routine;

namespace
{

using InfoRequest = std::unique_ptr<Engine::Http::Request>;

constexpr int FramesPerSecond = 60;
constexpr Engine::Http::Limits GameInfoLimits{.Timeout = std::chrono::seconds(10), .MaxBytes = 16 << 20};

/// Kept until there is a window to show it in.
std::exception_ptr creationFailure;

void ReadVersions()
{
    Version = ReadFileString(Config::VersionFile, false);
    BuildVersion = ReadFileString(Config::VersionFile, true);
    // Only the first two parts decide: a packaged 1.4.0 clears away a downloaded 1.3.9, but leaves
    // a downloaded 1.4.7 alone.
    if (BuildVersion == Version || BuildVersion.empty() || !Utility::IsNewBuildVersion(BuildVersion, Version))
        return;
    // The version file goes last. If the deletion is interrupted, the old version is still there
    // and the next start clears the rest.
    for (const std::string& name : {Config::DllName, Config::Templates, Config::GameData, Config::VersionFile})
        DeletePresistentFile(name);
    Version = BuildVersion;
}

void Configure(GameInfo info)
{
    Config::GameServerIP = std::move(info.GameServerIP);
    Config::GameServerPort = info.GameServerPort;
    Config::AssetConfig = std::move(info.AssetConfig);
    Config::StatsAppId = std::move(info.TDAppId);
    Config::LogToServer = info.LogToServer;
    Config::IsMaintaining = info.IsMaintaining;
    Config::FreeAdCount = info.FreeAdCount;
    Config::AdConfigs = std::move(info.Ads);
    Config::LogUsers = std::move(info.LogUsers);
}

InfoRequest RequestGameInfo()
{
    return std::make_unique<Engine::Http::Request>(Config::InfoAddress(), GameInfoLimits);
}

/// After a failure `Config` keeps what it had.
Routine GetGameInfo(InfoRequest request)
{
    co_await Engine::Until([&] { return request->IsDone(); });
    Engine::Log::Guard([response = request->TakeResponse()] {
        if (response.Outcome != Engine::Http::Outcome::Success)
            throw Engine::Error(fmt::format("{}: {}", Config::InfoAddress(), response.Error));
        // Parsing is finished before `Configure` begins, so a malformed answer changes no setting.
        Configure(BrokerJson::Parse<GameInfo>(response.Body));
    });
}

/// Lets the splash screen draw the status before the next step.
Engine::Until NextFrame()
{
    // False when first asked, true from then on.
    return Engine::Until([asked = false]() mutable { return std::exchange(asked, true); });
}

// The reference points into `Config`, so it must be asked for again after another `Configure`.
const AssetConfig& GetContent()
{
    if (!Config::AssetConfig)
        throw StartupFailure(StartupFailure::NoBroker, "There is no game information");
    return *Config::AssetConfig;
}

bool IsNewer(const std::string& version, const std::string& other)
{
    // Without this a malformed version would reach `FailStartup` as a plain exception, and the
    // player would be told that a file is damaged.
    return StartupFailure::Blame(StartupFailure::BadVersion,
                                 [&] { return Utility::IsNewBuildVersion(version, other); });
}

void OpenStore()
{
    if (Utility::TapTapInstalled())
        Utility::LaunchTapTap(Config::StoreProductId);
}

/// Settles which broker to use, and ends start-up when the game cannot be played with this build now.
Routine AskBroker(InfoRequest liveRequest)
{
    co_await GetGameInfo(std::move(liveRequest));
    // The first resumption comes before the first frame, and each status that follows is to be drawn.
    co_await NextFrame();
    // Checked before the server address, so that an answer with both conditions shows the
    // maintenance text.
    if (Config::IsMaintaining)
        co_return EndStartup("大世界正在维护中，请稍后重试，预计维护时间30-60分钟");
    if (Config::GameServerIP.empty())
    {
        // The host's own font has only the characters of its own texts, and the contact may need others.
        Engine::Log::Guard([] { Engine::Fonts::UseBundle(ReadSignedFile(Config::Fonts)); });
        co_return EndStartup(fmt::format(
            "位面正在受到高维度攻击，暂时开启自我保护，所有修真者被安全转移至11维空间，请传送【{}】联系掌控者",
            Config::SupportContact));
    }

    // A build that is ahead of the live content, such as 1.5.0 against 1.4.9, turns to the test
    // broker. The address is switched before the second request is made.
    if (IsNewer(Version, GetContent().Version))
    {
        Config::BrokerServerAddress = Config::BrokerServerAddressTest;
        co_await GetGameInfo(RequestGameInfo());
        if (Config::GameServerIP.empty())
            co_return EndStartup("整个位面处于空间裂缝，无人知道当前所在位面，请等待掌控者觉醒");
    }

    // The content is read anew, since the second answer may have replaced it. From 1.4.2 to 1.5.0
    // the player is sent to the store, while 1.4.7 is left to the asset update.
    if (const std::string& latest = GetContent().Version; IsNewer(latest, Version))
        EndStartup(fmt::format("检测到新版本<color=#66FF66>{}</color>，请从{}更新游戏", latest, "TapTap"), OpenStore);
}

void OnHotfixLoaded()
{
    // Game data carries no signature: only using it shows whether it is sound.
    const auto blameGameData = [](const auto& step) {
        try
        {
            step();
        }
        catch (const std::exception&)
        {
            // Discarded so that the next start does not meet the same file again; the exception
            // still goes on to `FailStartup`.
            DiscardDownload(Config::GameData);
            throw;
        }
    };
    blameGameData([] { GameData = ReadFileString(Config::GameData, false); });
    LoadPlayerConfigs();
    // Template errors arrive through a callback, which therefore discards the download and ends
    // start-up itself.
    UIManager::LoadTemplates([](const std::string& error) {
        DiscardDownload(Config::Templates);
        FailStartup(Engine::Error(error));
    });
    // This step uses the game data, so its exception is blamed on that file as well.
    blameGameData([] { Invoke("Vantrel.Client.Global", "InitializeData"); });
}

Routine InitializeGame(InfoRequest liveRequest)
try
{
    // Thrown here because the handler below can show a dialog, which `OnCreated` could not yet do.
    // The exchange leaves nothing behind for a later run.
    if (creationFailure)
        std::rethrow_exception(std::exchange(creationFailure, {}));
    co_await AskBroker(std::move(liveRequest));
    // `EndStartup` opens its dialog and returns, so only this check keeps the steps below from
    // running behind it.
    if (HasStartupEnded)
        co_return;

    Analysis::Init();
    Ad::Init();
    LoadingStatus = LoadingStatus::CheckingVersion;
    co_await NextFrame();
    // The whole texts are compared, so 1.4.2 against 1.4.3 leads to an update although `IsNewer`
    // sees no difference.
    if (Version == GetContent().Version)
        AssetUpdate::WriteSidecars(GetContent());
    else
    {
        co_await NextFrame();
        LoadingStatus = LoadingStatus::Updating;
        co_await AssetUpdate::Run(GetContent());
    }

    LoadingStatus = LoadingStatus::LoadingAssets;
    co_await NextFrame();
    Hotfix.GotoHotfix();
    OnHotfixLoaded();
}
catch (const std::exception& error)
{
    FailStartup(error);
}

}

void OnCreated()
{
    LogHooks::HookUnhandledExceptions();
    LoadUser();
    // Comes before the prefetch, because clearing overtaken downloads decides which folder those
    // files are read from.
    try
    {
        ReadVersions();
    }
    catch (const Engine::Error& error)
    {
        DiscardDownload(Config::VersionFile);
        creationFailure = std::make_exception_ptr(StartupFailure(StartupFailure::BadVersion, error.what()));
    }
    // Verified while the window opens and the broker answers.
    for (const std::string& name : {Config::DllName, Config::Fonts, Config::Templates})
        PrefetchSignedFile(name);
}

Routine OnStarted()
{
    Engine::SetTargetFrameRate(FramesPerSecond);
    LogHooks::HookEngineLog();
    // Called for its effect: the first call makes this thread the main one, so it must come before
    // any other thread posts.
    OneThreadSynchronizationContext::Instance();
    LoadingStatus = LoadingStatus::None;
    // Left true by an earlier run in the same process, it would stop the new routine and suppress
    // its dialog.
    HasStartupEnded = false;
    // The broker answers while the splash screen is built.
    InfoRequest liveRequest = RequestGameInfo();
    OpenScreens();
    return InitializeGame(std::move(liveRequest));
}

void OnDestroyed()
{
    for (const std::string& name : {Config::DllName, Config::Fonts, Config::Templates})
        ForgetPrefetchedFile(name);
    // An exception from a closing screen must not skip the shutdown steps that follow.
    Engine::Log::Guard(CloseScreens);
    NetworkWrapper::Dispose();
    Engine::Pool::Shutdown();
    Engine::Log::SetListener({});
    LogManager::Shutdown();
}

void Quit()
{
    Engine::Quit();
}

}
