#pragma once

#include "client/Messages.h"
#include "client/queues/PopupMessageManager.h"
#include "host/services/MessageCenter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// How the handlers tell the screens and the player what happened. A name throws when the game data lacks its row.

namespace Vantrel::Client::Handlers
{

using MessageCenter::SendMessage;
using PopupMessageManager::AddWarning;

/// Sends an event with a record that its listeners may keep.
template <typename Record>
void SendRecord(std::string_view messageType, Record record)
{
    SendMessage(messageType, std::make_shared<const Record>(std::move(record)));
}

/// Popups in green, in red, and in the colours of their own markup.
void ShowGain(std::string_view message);
void ShowLoss(std::string_view message);
void ShowMarkup(std::string_view message);

/// The popup of a resource that changed by `value`; none for 0.
void AddMessage(std::string_view resource, std::int64_t value);

/// The host's dialog, with an OK button that only closes it.
void ShowNotice(std::string message);

/// The rewards dialog, with a reward text or a plain one.
void DisplayMessageResult(const std::string& title, const std::string& message);

/// Such as "【三阶道念】" for the `kind` "道念", in the colour of that id or else of the quality.
std::string GetQualityName(int quality, std::string_view kind, int colorId);
std::string GetQualityName(int quality, std::string_view kind);

/// The popup of thoughts or souls that were merged into `quality`, which may lie beyond the last of the game data.
void ShowMerged(int count, const std::string& origin, int quality, std::string_view kind);

}
