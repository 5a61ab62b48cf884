#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files of the data folder and the packaged folder. Every name must be a plain file name; any other throws.
namespace Vantrel::Game
{

/// The data folder's file when there is one, unless `fromLocal`; otherwise the packaged file.
std::string ReadFileBytes(const std::string& fileName, bool fromLocal);

/// The packaged file; empty when it cannot be read.
std::string ReadFileBytesAndroid(const std::string& fileName);

/// `ReadFileBytes` as text: a sequence that is not UTF-8 becomes U+FFFD.
std::string ReadFileString(const std::string& fileName, bool fromLocal);

/// Replaces a file of the data folder, atomically, and after it its sidecar when there is an `id`.
void WriteFile(const std::string& fileName, std::string_view bytes, std::optional<std::string_view> id = {});

/// Deletes the data folder's file when it exists.
void DeletePresistentFile(const std::string& fileName);

/// Whether the data folder has the file, and so hides the packaged one.
bool IsDownloaded(const std::string& fileName);

/// The name of the file that holds a downloaded asset's id.
std::string GetSidecarName(const std::string& fileName);

}
