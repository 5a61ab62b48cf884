#pragma once

#include <functional>
#include <string>

/// The two screens that the client core shows. It never includes the screens, which supply these calls when the module
/// loads. Main thread only.
namespace Vantrel::Client::Dialogs
{

/// Shows one floating text. `index` is its place among the popups that appear in the same update.
inline std::function<void(const std::string& message, const std::string& color, int index)> ShowPopup;

/// Shows the result dialog with a reward text or a plain one.
inline std::function<void(const std::string& title, const std::string& rewards)> ShowRewards;

}
