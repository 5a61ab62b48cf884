#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Their bytes travel as `std::string`.
namespace Vantrel::Engine::Files
{

using Path = std::filesystem::path;

/// The private writable folder, and the read-only one that came with the program.
inline Path DataFolder;
inline Path PackageFolder;

/// Whether `name` names a file of the folder that it is joined to: it has no folder part and is not "." or "..".
bool IsPlainName(std::string_view name);

/// Whether there is a regular file at `path`.
bool Exists(const Path& path);

/// Throws when the file cannot be read.
std::string Read(const Path& path);

/// Creates or replaces a file that only its owner may read, and the folders above it. Whatever interrupts the call,
/// the file holds either all of its old bytes or all of the new ones. Throws on failure.
void Replace(const Path& path, std::string_view bytes);

/// Removes a file if it exists. Throws when it stays.
void Remove(const Path& path);

}
