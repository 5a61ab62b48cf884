#pragma once

#include <string>
#include <string_view>

// The packed form of the game data and the player record: Base64 of the gzip of the text, with one filler character.

namespace Vantrel::Data::Helper
{

/// Packs a text.
std::string EncryptString(std::string_view json);

/// Unpacks a text; white space around and inside the Base64 is ignored. Throws when it is not a packed text.
std::string DecryptString(std::string_view text);

}
