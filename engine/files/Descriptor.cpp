#include "engine/files/Descriptor.h"

#include "engine/core/Error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Vantrel::Engine
{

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

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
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
