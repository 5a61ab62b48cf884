/*
 * Hands out signed files once their signature is verified, and removes downloads that fail the
 * check. `PrefetchSignedFile` starts the work on another thread, and `ReadSignedFile` collects the
 * result or does the work itself. The `prefetched` map has no lock, so the functions that use it
 * belong on one thread.
 */
#include "host/storage/SignedFiles.h"

#include "engine/core/Error.h"
#include "engine/security/Signing.h"
#include "host/Config.h"
#include "host/services/LogManager.h"
#include "host/storage/GameFiles.h"

#include <future>
#include <map>

namespace Vantrel::Game
{

namespace
{

std::map<std::string, std::future<std::string>> prefetched;

std::string ReadAndVerify(const std::string& fileName)
{
    std::string bytes = ReadFileBytes(fileName, false);
    bytes.resize(Engine::Signing::Verify(fileName, bytes, TrustedKey).size());
    return bytes;
}

}

bool IsSignedFile(const std::string& fileName)
{
    return fileName == Config::DllName || fileName == Config::PdbName || fileName == Config::Templates ||
           fileName == Config::Fonts;
}

std::string ReadSignedFile(const std::string& fileName)
{
    try
    {
        const auto entry = prefetched.extract(fileName);
        // `get` waits for a prefetch that is still running and rethrows its exception, so both
        // ways end in the handler below.
        return entry ? entry.mapped().get() : ReadAndVerify(fileName);
    }
    catch (const Engine::Error&)
    {
        DiscardDownload(fileName);
        throw;
    }
}

void PrefetchSignedFile(const std::string& fileName)
{
    prefetched[fileName] = std::async(std::launch::async, ReadAndVerify, fileName);
}

void ForgetPrefetchedFile(const std::string& fileName)
{
    // Destroying a future of `std::async` waits for its task, so nothing started here is still
    // reading the file afterwards.
    prefetched.erase(fileName);
}

void DiscardDownload(const std::string& fileName)
{
    if (!IsDownloaded(fileName))
        return;
    try
    {
        // The file goes last: for as long as it is there, the next start finds the damage again.
        for (const std::string& name : {GetSidecarName(fileName), Config::VersionFile, fileName})
            DeletePresistentFile(name);
    }
    catch (const Engine::Error& error)
    {
        LogManager::Log(error);
    }
}

}
