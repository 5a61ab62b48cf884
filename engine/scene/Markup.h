#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Engine
{

/// Turns a label's text into Qt's styled text. Only `<color=#RRGGBB>`, its end tag and line breaks keep a meaning; all
/// else is escaped, for a label may show what another player typed, and styled text would fetch the address of an
/// `<img>`. Line breaks at the very end are dropped.
std::string ToStyledText(std::string_view text);

}
