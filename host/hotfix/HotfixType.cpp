#include "host/hotfix/HotfixType.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

namespace Vantrel
{

std::any HotfixMethod::Invoke(const std::any& instance, const Parameters& parameters) const
{
    if (!Body || parameters.size() != ParameterCount)
        throw Engine::Error(fmt::format("There is no method {} of {} parameters", Name, parameters.size()));
    return Body(instance, parameters);
}

HotfixMethod HotfixType::FindMethod(std::string_view name, std::size_t parameterCount) const
{
    for (const HotfixMethod& method : methods)
        if (method.Name == name && method.ParameterCount == parameterCount)
            return method;
    return {.Name = fmt::format("{}.{}", FullName, name)};
}

const HotfixMethod& HotfixType::GetMethod(std::string_view name) const
{
    for (const HotfixMethod& method : methods)
        if (method.Name == name)
            return method;
    throw Engine::Error(fmt::format("There is no method {}.{}", FullName, name));
}

std::any HotfixType::Instantiate() const
{
    if (!Create)
        throw Engine::Error(FullName + " has no constructor");
    return Create();
}

}
