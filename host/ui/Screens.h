#pragma once

#include "host/ui/IUI.h"

#include <atomic>
#include <vector>

// The shown screens, and the frame that updates them.
namespace Vantrel::Game
{

/// The loading flag: while it is raised the loading panel stands in front of every screen.
inline std::atomic<bool> ShowLoadingUI = false;

/// Takes up the host's own font, shows the splash screen and creates the loading panel.
void OpenScreens();

/// Destroys the screens that are still shown and forgets the templates. It has to run while the window and the client
/// logic are still there.
void CloseScreens();

/// A copy of the list of shown screens, in the order shown.
std::vector<std::shared_ptr<IUI>> GetShownScreens();

void AddUI(std::shared_ptr<IUI> ui);

/// Removes the first occurrence of a screen.
void RemoveUI(const std::shared_ptr<IUI>& ui);

/// One frame: the loading panel follows its flag, the main-thread queue runs, and every shown screen is updated. A
/// screen that is shown or hidden meanwhile counts from the next frame.
void OnFrame();

}
