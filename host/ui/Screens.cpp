/*
 * Keeps the shown client-logic screens in one list and drives them frame by frame. `OpenScreens`
 * creates the splash screen and the loading panel, which are scene nodes and do not enter that
 * list. `AddUI`, `RemoveUI` and `GetShownScreens` share the list under a mutex.
 */
#include "host/ui/Screens.h"

#include "engine/scene/Fonts.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/ui/LoadingPanelUI.h"
#include "host/ui/SplashScreenUI.h"
#include "host/ui/UIManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Vantrel::Game
{

namespace
{

std::mutex locker;
std::vector<std::shared_ptr<IUI>> tempUIs;
Engine::Node loadingPanel;

}

std::vector<std::shared_ptr<IUI>> GetShownScreens()
{
    const std::scoped_lock lock(locker);
    return tempUIs;
}

void OpenScreens()
{
    Engine::Fonts::UsePackaged("host/Startup.ttf");
    UIManager::ShowUI<SplashScreenUI>();
    loadingPanel = UIManager::ShowUI<LoadingPanelUI>().GetSceneObject();
    loadingPanel.SetActive(false);
}

void CloseScreens()
{
    for (const auto& ui : GetShownScreens())
    {
        ui->Destroy();
        RemoveUI(ui);
    }
    UIManager::UnloadTemplates();
}

void AddUI(std::shared_ptr<IUI> ui)
{
    const std::scoped_lock lock(locker);
    tempUIs.push_back(std::move(ui));
}

void RemoveUI(const std::shared_ptr<IUI>& ui)
{
    const std::scoped_lock lock(locker);
    // Compares identities, not pointers, so that a screen is found through its adaptor too.
    if (const auto shown = std::ranges::find(tempUIs, ui->GetIdentity(), &IUI::GetIdentity); shown != tempUIs.end())
        tempUIs.erase(shown);
}

void OnFrame()
{
    if (loadingPanel)
    {
        const bool isLoading = ShowLoadingUI;
        loadingPanel.SetActive(isLoading);
        // Repeated in each frame, since a screen shown meanwhile would stand in front of the
        // panel.
        if (isLoading)
            loadingPanel.SetAsLastSibling();
    }

    OneThreadSynchronizationContext::Instance().Update();

    // Works on a copy, with the mutex released, so that an update can add or remove screens.
    for (const auto& ui : GetShownScreens())
        ui->Update();
}

}
