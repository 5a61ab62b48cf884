#pragma once

#include <string>

/// The font of all labels. A label keeps the font that was in use when it was made.
namespace Vantrel::Engine::Fonts
{

/// Uses a font that is part of the executable, such as "host/Startup.ttf". Throws when it cannot.
void UsePackaged(const std::string& path);

/// Uses the font of a font bundle, which is a TrueType file. Throws when the bytes are none.
void UseBundle(std::string bytes);

}
