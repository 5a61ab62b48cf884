#pragma once

#include <optional>

namespace Vantrel::App
{

/// Sets the two folders and the settings from the command line. Returns an exit status when the program has nothing
/// more to do, having printed its help, its version or what is wrong with an option. Throws for a bad settings file.
std::optional<int> ApplyCommandLine(const char* name, const char* description, int argc, char** argv);

}
