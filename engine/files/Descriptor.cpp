#include "engine/files/Descriptor.h"

#include "engine/core/Error.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace Vantrel::Engine
{

namespace
{

/// Asks for huge pages where they fit: the font would otherwise cost start-up four thousand page faults.
std::string MakeBuffer(std::size_t size)
{
    constexpr std::size_t HugePage = 2 << 20;
    std::string bytes;
    bytes.reserve(size);
    void* start = bytes.data();
    if (std::size_t space = size; std::align(HugePage, HugePage, start, space))
        madvise(start, space - space % HugePage, MADV_HUGEPAGE);
    bytes.resize(size);
    return bytes;
}

}

Descriptor::Descriptor(int descriptor, std::string name) : descriptor(descriptor), name(std::move(name))
{
    Check(descriptor);
}

Descriptor::~Descriptor()
{
    close(descriptor);
}

std::string Descriptor::ReadAll() const
{
    struct stat status = {};
    Check(fstat(descriptor, &status));
    if (!S_ISREG(status.st_mode))
        throw Error(name + ": Not a regular file");

    std::string bytes = MakeBuffer(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < bytes.size();)
    {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, &bytes[filled], bytes.size() - filled));
        Check(count);
        if (count == 0)
            bytes.resize(filled);
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

void Descriptor::WriteAll(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        Check(count);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Descriptor::Check(long result, std::source_location place) const
{
    if (result >= 0)
        return;
    const std::string reason = std::generic_category().message(errno);
    throw Error(name + ": " + reason, place);
}

}
