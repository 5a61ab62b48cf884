#pragma once

#include <map>
#include <string>
#include <typeindex>

namespace Vantrel
{

/// Which template each screen is built from.
struct AppSetting
{
    /// From the full type name of a client-logic screen to a path whose last segment names its template in the bundle.
    std::map<std::string, std::string, std::less<>> TemplatesPath;

    /// From the type of a host screen to the path of its packaged template.
    std::map<std::type_index, std::string> ResourceTemplatesPath = GetPackagedTemplates();

private:
    static std::map<std::type_index, std::string> GetPackagedTemplates();
};

namespace Game
{

inline Vantrel::AppSetting AppSetting;

}

}
