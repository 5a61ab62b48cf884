/*
 * Collects popup texts in an inbox and hands them to the dialogs when `ProcessMessages` runs.
 */
#include "client/queues/PopupMessageManager.h"

#include "client/Dialogs.h"
#include "client/queues/Inbox.h"

namespace Vantrel::Client::PopupMessageManager
{

namespace
{

struct Popup
{
    std::string Message;
    std::string Color;
};

Inbox<Popup> messages;

}

void AddWarning(std::string_view message)
{
    AddMessage(message, "#FF0000");
}

void AddMessage(std::string_view message, std::string_view color)
{
    // Copied, since the caller's text may be gone before it is shown.
    messages.Add({std::string(message), std::string(color)});
}

void ProcessMessages()
{
    // `index` restarts at 0 with each batch.
    messages.Drain([](const Popup& popup, int index) { Dialogs::ShowPopup(popup.Message, popup.Color, index); });
}

}
