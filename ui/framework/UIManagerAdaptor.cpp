/*
 * Turns C++ types into the dotted names used to find templates, and brings screens up in a fixed
 * order. A screen gets its scene object in Bind, then any values for its bag, and only then does
 * Show start it and hand it on. The zoom is read afresh from the player's settings on each call.
 */
#include "ui/framework/UIManagerAdaptor.h"

#include "host/Config.h"
#include "host/Game.h"
#include "host/ui/Screens.h"

#include <cxxabi.h>

#include <algorithm>

namespace Vantrel::Client::UI::UIManagerAdaptor
{

const std::string& GetTypeName(const std::type_info& type)
{
    static std::map<std::type_index, std::string> names;
    // A first lookup adds an empty string, which marks a name still to be worked out. Map entries
    // do not move, so references returned earlier stay valid as types are added.
    std::string& name = names[type];
    if (name.empty())
    {
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = Replace(demangled.get(), "::", ".");
    }
    return name;
}

void Bind(BaseUI& screen)
{
    screen.SetSceneObject(UIManager::LoadTemplateControl(screen.GetTypeName()));
}

void Show(const std::shared_ptr<BaseUI>& screen)
{
    screen->Start();
    UIManager::ShowIUI(screen);
}

void CloseAll()
{
    for (const auto& screen : Game::GetShownScreens())
        UIManager::HideIUI(screen);
}

void ApplySafeArea()
{
    Engine::Canvas::Named(Config::Canvas).FitToSafeArea();
    ChangeUIZoom(GetUIZoom());
}

int GetUIZoom()
{
    const auto* settings = Game::GetPlayerConfigItem(Global::Settings);
    if (!settings || !settings->contains(Constant::UIZoom))
        return MaxZoom;
    return std::clamp(ParseInt(settings->at(Constant::UIZoom)).value_or(MaxZoom), MinZoom, MaxZoom);
}

void ChangeUIZoom(int percentage)
{
    // The divisor is 100.0 because integer division would turn 60 into 0.
    Engine::Canvas::Named(Config::Canvas).SetVerticalScale(percentage / 100.0);
}

}
