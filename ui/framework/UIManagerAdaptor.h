#pragma once

#include "ui/framework/BaseUI.h"

#include <typeinfo>

/// Opens screens by class, and fits the canvas to the device and to the player's zoom.
namespace Vantrel::Client::UI::UIManagerAdaptor
{

inline constexpr int MinZoom = 60;
inline constexpr int MaxZoom = 100;

/// The full name of a class with dots between its namespaces, as the host and the template table know it.
const std::string& GetTypeName(const std::type_info& type);

/// Gives a screen a new instance of its template.
void Bind(BaseUI& screen);

/// A screen on a new instance of its template, neither started nor shown.
template <typename Screen>
std::shared_ptr<Screen> LoadUI()
{
    auto screen = std::make_shared<Screen>();
    Bind(*screen);
    return screen;
}

/// Starts and shows a screen from `LoadUI`.
void Show(const std::shared_ptr<BaseUI>& screen);

template <typename Screen>
void ShowUI()
{
    UIManager::ShowIUI(GetTypeName(typeid(Screen)));
}

/// Opens a screen with these values in its bag.
template <typename Screen>
void ShowUI(Bag bag)
{
    const auto screen = LoadUI<Screen>();
    screen->Set(bag);
    Show(screen);
}

/// Closes every screen. Those under a new login or main screen could never be reached again, and would go on polling
/// and take the notices that are meant for it.
void CloseAll();

/// Fits the canvas to the safe area and applies the stored zoom.
void ApplySafeArea();

/// The stored zoom in percent, kept between `MinZoom` and `MaxZoom`; 100 when none is stored or it is no number.
int GetUIZoom();

/// Scales the canvas vertically.
void ChangeUIZoom(int percentage);

}
