#include "engine/device/Device.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"

#include <spawn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>

namespace Vantrel::Engine::Device
{

namespace
{

std::string GetVariable(const char* name, const std::string& fallback)
{
    const char* const value = std::getenv(name);
    return value && *value ? value : fallback;
}

}

bool IsPackageInstalled(const std::string& package)
{
    std::istringstream folders(GetUserDataFolder() + ':' + GetVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');)
        if (Files::Exists(Files::Path(folder) / "applications" / (package + ".desktop")))
            return true;
    return false;
}

void OpenLink(const std::string& link)
{
    std::string opener = "xdg-open";
    std::string argument = link;
    const std::array<char*, 3> arguments = {opener.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments.data(), environ))
        throw Error("Cannot open " + link + ": " + std::generic_category().message(error));
}

std::string GetUserDataFolder()
{
    return GetVariable("XDG_DATA_HOME", GetVariable("HOME", ".") + "/.local/share");
}

}
