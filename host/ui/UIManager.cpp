/*
 * Turns templates into visible screens: host screens from packaged templates, client-logic screens
 * from the verified bundle. `LoadTemplates` starts loads that fill `loadedTemplates` one by one,
 * and `LoadTemplateControl` can only find what has arrived there. Host screens live through their
 * scene object alone, while client-logic screens also enter the list that is updated in every
 * frame.
 */
#include "host/ui/UIManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Controls.h"
#include "engine/scene/Fonts.h"
#include "engine/scene/Template.h"
#include "host/Config.h"
#include "host/hotfix/Hotfix.h"
#include "host/services/LogManager.h"
#include "host/storage/GameFiles.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/AppSetting.h"
#include "host/ui/NormalDialogUI.h"
#include "host/ui/Screens.h"

namespace Vantrel::UIManager
{

namespace
{

// Keyed by the template's own name, without the folders that `TemplatesPath` has in front of it.
std::map<std::string, Engine::Template, std::less<>> loadedTemplates;

void PlaceOnCanvas(const Engine::Node& sceneObject)
{
    sceneObject.SetParent(Engine::Canvas::Named(Config::Canvas));
}

[[noreturn]] void FailToLoad(const std::string& what)
{
    const std::string message = "Load resource failed. " + what;
    Engine::Log::Write(Engine::Log::Kind::Error, message);
    throw Engine::Error(message);
}

/// Passes the verified bytes of a bundle to `open`. A download that cannot be opened is discarded.
void LoadAssetBundle(const std::string& name, const std::function<void(std::string bytes)>& open)
{
    namespace Files = Engine::Files;
    // This choice serves the log only; `ReadSignedFile` picks the folder itself from the name.
    const bool isDownloaded = Game::IsDownloaded(name);
    const Files::Path path = (isDownloaded ? Files::DataFolder : Files::PackageFolder) / name;
    if (!isDownloaded && Files::Exists(path))
        LogManager::Log("path2 Exists");
    LogManager::Log((isDownloaded ? "path1" : "path2") + path.string());

    try
    {
        // A read that throws has already discarded the download. The catch below is needed for
        // bytes that verify but that `open` rejects.
        open(Game::ReadSignedFile(name));
    }
    catch (const Engine::Error& error)
    {
        LogManager::Log(std::string("Exception") + error.what());
        Game::DiscardDownload(name);
        throw;
    }
}

/// A second template of a name counts as loaded, but the first one stays in use.
void UIManager_completed(const Engine::Template& loaded)
{
    ++LoadedTemplatesCount;
    if (!loadedTemplates.emplace(loaded.GetName(), loaded).second)
        throw Engine::Error("There are two templates named " + loaded.GetName());
}

}

void ShowIUI(const std::string& typeName)
{
    // Comes first, so that a missing template throws before any screen object is created.
    const Engine::Node sceneObject = LoadTemplateControl(typeName);
    const std::shared_ptr<IUI> ui = Game::CreateInstace<IUI>(typeName);
    if (!ui)
    {
        // Nothing else holds the new node yet, so it would stay in the scene without a screen.
        sceneObject.Destroy();
        throw Engine::Error("The client logic has no screen " + typeName);
    }
    ui->SetSceneObject(sceneObject);
    ui->Start();
    ShowIUI(ui);
}

void ShowIUI(const std::shared_ptr<IUI>& ui)
{
    if (!ui)
        return;
    Game::AddUI(ui);
    const Engine::Node sceneObject = ui->GetSceneObject();
    PlaceOnCanvas(sceneObject);
    sceneObject.SetActive(true);
}

void HideIUI(const std::shared_ptr<IUI>& ui)
{
    if (!ui)
        return;
    // A hidden screen stays in the list, which is why it is still updated.
    if (ui->GetHideMode() == UIHideMode::Hide)
    {
        ui->GetSceneObject().SetActive(false);
        return;
    }
    ui->Destroy();
    Game::RemoveUI(ui);
}

void ShowNormalDialog(std::string message, DialogButtons dialogButtons, std::function<void()> action)
{
    auto& dialog = ShowUI<NormalDialogUI>();
    dialog.message = std::move(message);
    dialog.dialogButtons = dialogButtons;
    dialog.OnConfirmed = std::move(action);
}

void ShowLoadingUI()
{
    Game::ShowLoadingUI = true;
}

void HideLoadingUI()
{
    Game::ShowLoadingUI = false;
}

Engine::Node ShowPackagedTemplate(std::type_index screenType)
{
    // A type without an entry throws `std::out_of_range` here, outside the try, and is not
    // reported as a failed load.
    const std::string& path = Game::AppSetting.ResourceTemplatesPath.at(screenType);
    try
    {
        Engine::Node sceneObject = Engine::Template::LoadPackaged(path).Instantiate();
        PlaceOnCanvas(sceneObject);
        return sceneObject;
    }
    catch (const Engine::Error& error)
    {
        // The error names the path alone; the console gets the reason.
        Engine::Log::Write(Engine::Log::Kind::Info, error.what());
        FailToLoad("path=" + path);
    }
}

Engine::Node LoadTemplateControl(std::string_view typeName)
{
    const auto& paths = Game::AppSetting.TemplatesPath;
    if (const auto entry = paths.find(typeName); entry != paths.end())
    {
        // The last segment is the name: "Practice/PracticeFeature" gives "PracticeFeature".
        // Without a slash `rfind` returns `npos`, and adding 1 wraps to 0, so the whole path is
        // the name.
        const std::string_view path = entry->second;
        if (const auto loaded = loadedTemplates.find(path.substr(path.rfind('/') + 1)); loaded != loadedTemplates.end())
            return loaded->second.Instantiate();
    }
    // Reached both for a type without a path and for a template that has not been loaded; the
    // message names only the type.
    FailToLoad("type=" + std::string(typeName));
}

void LoadTemplates(const std::function<void(const std::string&)>& onFailed)
{
    LoadAssetBundle(Config::Templates, [&onFailed](std::string bytes) {
        const Engine::TemplateBundle bundle(std::move(bytes));
        const std::vector<std::string> names = bundle.GetTemplateNames();
        if (names.empty())
            throw Engine::Error("The template bundle is empty");
        // Set before the first load starts, so that no finished template is counted against an old
        // total.
        TotalTemplatesCount = static_cast<int>(names.size());
        for (const std::string& name : names)
            bundle.LoadAsync(name, UIManager_completed, onFailed);
    });
    // Second, so that the templates are compiled while the large font is still being verified.
    LoadAssetBundle(Config::Fonts, Engine::Fonts::UseBundle);
}

void UnloadTemplates()
{
    // The counters go back with the templates. Left as they were, they would tell the splash
    // screen that everything has loaded.
    loadedTemplates.clear();
    TotalTemplatesCount = 0;
    LoadedTemplatesCount = 0;
}

}
