#include "engine/module/Module.h"

#include "engine/core/Error.h"
#include "engine/files/Descriptor.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>

#include <filesystem>
#include <list>

namespace Vantrel::Engine::Module
{

namespace
{

/// Makes an unchangeable file in memory and returns its path. It stays open: the loader knows a library by its path,
/// so no path may be used twice.
std::string KeepInMemory(const std::string& name, std::string_view bytes)
{
    static auto& files = *new std::list<Descriptor>;
    const Descriptor& file = files.emplace_back(memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING), name);
    file.WriteAll(bytes);
    file.Check(fcntl(file.Get(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL));
    // By process id rather than "self", so that the path means the same to a debugger.
    return fmt::format("/proc/{}/fd/{}", std::filesystem::read_symlink("/proc/self").string(), file.Get());
}

}

void* Load(const std::string& name, std::string_view image, const std::string& entry)
{
    // Loading runs the library's static initialisers, so its table of names is searched first.
    if (image.find(entry + '\0') == std::string_view::npos)
        throw Error(fmt::format("{} was not built for this program: it has no {}", name, entry));
    void* const library = dlopen(KeepInMemory(name, image).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const address = library ? dlsym(library, entry.c_str()) : nullptr;
    if (!address)
        throw Error(fmt::format("{} cannot be loaded: {}", name, dlerror()));
    return address;
}

void AttachSymbols(const std::string& name, std::string_view symbols)
{
    KeepInMemory(name, symbols);
}

}
