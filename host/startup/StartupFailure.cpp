/*
 * Ends start-up with a dialog: `FailStartup` logs an exception and chooses the text for it, and
 * `EndStartup` shows the text and quits on OK.
 */
#include "host/startup/StartupFailure.h"

#include "engine/core/Log.h"
#include "host/Game.h"
#include "host/ui/NormalDialogUI.h"

#include <utility>

namespace Vantrel::Game
{

void EndStartup(std::string text, std::function<void()> beforeQuit)
{
    if (std::exchange(HasStartupEnded, true))
        return;
    auto& dialog = UIManager::ShowUI<NormalDialogUI>();
    dialog.message = std::move(text);
    dialog.dialogButtons = DialogButtons::OK;
    // Behind it there is only a splash screen that will never move on.
    dialog.closesByMask = false;
    dialog.OnConfirmed = [beforeQuit = std::move(beforeQuit)] {
        // Guarded, because an error in this last step must not keep the game from quitting.
        if (beforeQuit)
            Engine::Log::Guard(beforeQuit);
        Quit();
    };
}

void FailStartup(const std::exception& error)
{
    Engine::Log::Write(Engine::Log::Kind::Exception, error.what());
    const auto* const failure = dynamic_cast<const StartupFailure*>(&error);
    EndStartup(failure ? failure->Text : StartupFailure::Damaged);
}

}
