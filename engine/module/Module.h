#pragma once

#include <string>
#include <string_view>

/// Native libraries, loaded from memory so that the bytes that were checked are the bytes that run.
namespace Vantrel::Engine::Module
{

/// Loads a library for the rest of the run and returns the address of its exported symbol `entry`. Throws when it
/// cannot be loaded; a library that does not know that symbol is refused before any of its code runs.
void* Load(const std::string& name, std::string_view image, const std::string& entry);

/// Keeps a library's split debug information for the rest of the run, among the process's open files, where a
/// debugger finds it under `name`.
void AttachSymbols(const std::string& name, std::string_view symbols);

}
