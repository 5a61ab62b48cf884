/*
 * Polls the start-up state in every frame and turns it into a line of text and a bar. The bar
 * follows the bytes while updating and the template counters while assets load. Once those
 * counters agree, `ShowLogin` opens the login screen and destroys this one; if that throws, the
 * downloads are discarded and start-up fails.
 */
#include "host/ui/SplashScreenUI.h"

#include "host/Config.h"
#include "host/Game.h"
#include "host/startup/StartupFailure.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/SceneExtensions.h"

namespace Vantrel
{

using enum StaticProgressBarDisplayMode;

void SplashScreenUI::OnStarted()
{
    loadingText = UIManager::GetChildComponent<Engine::Text>(GetSceneObject(), "TextLoading");
    versionText = UIManager::GetChildComponent<Engine::Text>(GetSceneObject(), "TextVersion");
    progressBar = SceneExtensions::GetChildComponent<StaticProgressBarUI>(*this, "ProgressBar");
    progressBar->Set(Percentage, 0, UIManager::TotalTemplatesCount);
}

void SplashScreenUI::OnFrame()
{
    versionText.SetText("v " + Game::Version);
    switch (Game::LoadingStatus)
    {
    case LoadingStatus::None:
        loadingText.SetText("正在寻找位面传送门...");
        break;
    case LoadingStatus::CheckingVersion:
        loadingText.SetText("正在检测版本更新...");
        break;
    case LoadingStatus::Updating:
        loadingText.SetText("正在更新所有位面...");
        progressBar->Set(ByteSize, Game::DownloadedLength, Game::TotalDownloadLength);
        break;
    case LoadingStatus::LoadingAssets:
        loadingText.SetText("正在加载天道之力...");
        progressBar->Set(Percentage, UIManager::LoadedTemplatesCount, UIManager::TotalTemplatesCount);
        // Both counters are 0 until the bundle is opened, so equality alone would open the login
        // screen too soon.
        if (UIManager::LoadedTemplatesCount >= 1 && UIManager::LoadedTemplatesCount == UIManager::TotalTemplatesCount)
            ShowLogin();
        break;
    case LoadingStatus::Done:
        break;
    }
}

void SplashScreenUI::ShowLogin()
try
{
    // The counters stay equal in later frames, so this keeps an ended start-up from being tried
    // again.
    if (Game::HasStartupEnded)
        return;
    UIManager::ShowIUI("Vantrel.Client.UI.LoginUI");
    // Comes last, so that the splash screen remains when the login screen throws.
    GetSceneObject().Destroy();
}
catch (const std::exception& error)
{
    // The two do not fit together, and either may be at fault.
    Game::DiscardDownload(Config::DllName);
    Game::DiscardDownload(Config::Templates);
    Game::FailStartup(error);
}

}
