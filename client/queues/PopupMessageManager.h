#pragma once

#include <string_view>

/// Short floating texts, queued by any thread and shown by the next screen update.
namespace Vantrel::Client::PopupMessageManager
{

/// Queues `message` in red.
void AddWarning(std::string_view message);

/// `color` is a code such as "#66FF66", or empty for the popup's own colour.
void AddMessage(std::string_view message, std::string_view color);

/// Shows what is queued, through `Dialogs::ShowPopup`. A popup that cannot be built is logged and dropped. Main thread
/// only.
void ProcessMessages();

}
