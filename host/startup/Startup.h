#pragma once

#include "engine/core/Routine.h"

// The application's way from its creation to the client logic.
namespace Vantrel::Game
{

/// Reads the credentials and the versions, and clears away downloads that the packaged build has overtaken. It needs no
/// window yet.
void OnCreated();

/// Shows the splash screen and returns the start-up routine, to be resumed once per frame. The routine either hands
/// over to the client logic or ends in a dialog whose OK quits.
Engine::Routine OnStarted();

/// Ends the run while the window and the client logic are still there: joins the threads and destroys the screens.
void OnDestroyed();

}
