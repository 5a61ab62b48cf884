#include "engine/files/Files.h"

#include "engine/core/Error.h"
#include "engine/files/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantrel::Engine::Files
{

namespace
{

// One name for every write to a folder, so that the next write clears away what an interrupted one left.
constexpr const char* DraftName = ".draft";

}

bool IsPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool Exists(const Path& path)
{
    std::error_code ignored;
    return is_regular_file(path, ignored);
}

std::string Read(const Path& path)
{
    return Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path).ReadAll();
}

void Replace(const Path& path, std::string_view bytes)
{
    const Path folderPath = absolute(path).parent_path();
    std::error_code reportedByOpen;
    create_directories(folderPath, reportedByOpen);
    const Descriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folderPath);
    // Writers take turns at the draft, in this process or another.
    folder.Check(TEMP_FAILURE_RETRY(flock(folder.Get(), LOCK_EX)));

    const auto removeDraft = [&] { unlinkat(folder.Get(), DraftName, 0); };
    removeDraft();
    try
    {
        const Descriptor draft(
            openat(folder.Get(), DraftName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR), path);
        draft.WriteAll(bytes);
        draft.Check(fsync(draft.Get()));
        draft.Check(renameat(folder.Get(), DraftName, folder.Get(), path.filename().c_str()));
    }
    catch (const Error&)
    {
        removeDraft();
        throw;
    }
    // Files reach the disk in the order they were replaced in. Not every file system can promise that.
    fsync(folder.Get());
}

void Remove(const Path& path)
{
    std::error_code error;
    if (Exists(path) && !remove(path, error) && error)
        throw Error(path.string() + ": " + error.message());
}

}
