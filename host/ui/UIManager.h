#pragma once

#include "host/ui/IUI.h"

#include <typeindex>

namespace Vantrel
{

/// Flags.
enum class DialogButtons
{
    OK = 1,
    Cancel = 2,
};

constexpr DialogButtons operator|(DialogButtons a, DialogButtons b)
{
    return DialogButtons{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr bool Has(DialogButtons buttons, DialogButtons button)
{
    return (buttons | button) == buttons;
}

/// Builds, shows and hides screens. Main thread only, the loading flag aside.
namespace UIManager
{

/// How many templates the bundle has, and how many of them have loaded.
inline int TotalTemplatesCount = 0;
inline int LoadedTemplatesCount = 0;

/// Builds the client-logic screen of that full type name from its template, starts it and shows it.
void ShowIUI(const std::string& typeName);

/// Shows a screen that has been started, in front of the others.
void ShowIUI(const std::shared_ptr<IUI>& ui);

/// Hides a screen in its own hide mode. In the `Destory` mode it is not updated from the next frame on.
void HideIUI(const std::shared_ptr<IUI>& ui);

/// Shows the host's dialog, whose OK runs `action`.
void ShowNormalDialog(std::string message, DialogButtons dialogButtons, std::function<void()> action = {});

/// Raise and clear the loading flag, from any thread.
void ShowLoadingUI();
void HideLoadingUI();

/// A new instance of a host screen's packaged template, placed under the canvas.
Engine::Node ShowPackagedTemplate(std::type_index screenType);

/// Builds and shows a host screen, which lives as long as its scene object.
template <typename Screen>
Screen& ShowUI()
{
    return ShowPackagedTemplate(typeid(Screen)).AddComponent<Screen>();
}

/// A new instance, without a parent, of the template of the client-logic screen of that full type name.
Engine::Node LoadTemplateControl(std::string_view typeName);

/// Opens the font bundle and the template bundle and starts loading every template. Throws when a bundle cannot be
/// opened or has no templates; `onFailed` gets the error of each template that turns out not to load.
void LoadTemplates(const std::function<void(const std::string& error)>& onFailed);

/// Forgets the templates, which do not outlive the window.
void UnloadTemplates();

/// The node at that path below `parent`, else below the first of its descendants that has one; a missing node if none.
inline Engine::Node FindTheChildNode(const Engine::Node& parent, std::string_view childName)
{
    return parent.Search(childName);
}

/// The node that `FindTheChildNode` finds, as a control; a missing one when it is no such control.
template <typename Control>
Control GetChildComponent(const Engine::Node& parent, std::string_view childName)
{
    return FindTheChildNode(parent, childName).As<Control>();
}

inline void RemoveChildren(const Engine::Node& node)
{
    node.DestroyChildren();
}

}

}
