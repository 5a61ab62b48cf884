#pragma once

#include <string>

/// The desktop's stand-in for the bridge to a phone's system.
namespace Vantrel::Engine::Device
{

/// Whether an application is installed, which here means that there is a desktop entry of that name.
bool IsPackageInstalled(const std::string& package);

/// Hands a link to the application that is registered for it, without waiting. Throws when nothing can be started.
void OpenLink(const std::string& link);

/// Where the user's applications keep their data, by the XDG rules.
std::string GetUserDataFolder();

}
