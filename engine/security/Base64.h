#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace Vantrel::Engine::Base64
{

std::string Encode(std::string_view bytes);

/// Skips white space. Throws for anything else that is not Base64.
std::string Decode(std::string_view text);

}
