/*
 * Reads and writes game files in two layers, where a file of the data folder hides the packaged
 * one of the same name. Paths are built by `Locate`, which refuses a name that is not plain.
 * Writes and deletions touch the data folder only, so deleting a download uncovers the packaged
 * file again.
 */
#include "host/storage/GameFiles.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"

#include <utf8cpp/utf8.h>

namespace Vantrel::Game
{

namespace Files = Engine::Files;

namespace
{

Files::Path Locate(const Files::Path& folder, const std::string& fileName)
{
    if (!Files::IsPlainName(fileName))
        throw Engine::Error("Not a plain file name: " + fileName);
    return folder / fileName;
}

}

std::string ReadFileBytes(const std::string& fileName, bool fromLocal)
{
    if (!fromLocal && IsDownloaded(fileName))
        return Files::Read(Locate(Files::DataFolder, fileName));
    return ReadFileBytesAndroid(fileName);
}

std::string ReadFileBytesAndroid(const std::string& fileName)
{
    // Located outside the `try`, so that a bad name still throws while an unreadable file gives an
    // empty string.
    const Files::Path path = Locate(Files::PackageFolder, fileName);
    try
    {
        return Files::Read(path);
    }
    catch (const Engine::Error&)
    {
        return {};
    }
}

std::string ReadFileString(const std::string& fileName, bool fromLocal)
{
    std::string text = ReadFileBytes(fileName, fromLocal);
    if (!utf8::is_valid(text))
        text = utf8::replace_invalid(text);
    return text;
}

// The sidecar is written through this same function without an `id`, so it gets no sidecar of its
// own.
void WriteFile(const std::string& fileName, std::string_view bytes, std::optional<std::string_view> id)
{
    Files::Replace(Locate(Files::DataFolder, fileName), bytes);
    // Second, so that an interruption never leaves a new id on old bytes.
    if (id)
        WriteFile(GetSidecarName(fileName), *id);
}

void DeletePresistentFile(const std::string& fileName)
{
    Files::Remove(Locate(Files::DataFolder, fileName));
}

bool IsDownloaded(const std::string& fileName)
{
    return Files::Exists(Locate(Files::DataFolder, fileName));
}

std::string GetSidecarName(const std::string& fileName)
{
    return fileName + ".v";
}

}
