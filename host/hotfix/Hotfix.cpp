#include "host/hotfix/Hotfix.h"

#include "engine/core/Error.h"
#include "engine/module/Module.h"
#include "host/Config.h"
#include "host/hotfix/Adaptors.h"
#include "host/hotfix/Methods.h"
#include "host/services/LogManager.h"
#include "host/storage/SignedFiles.h"

#include <fmt/core.h>

#include <algorithm>

#define VANTREL_QUOTE(name) #name
#define VANTREL_NAME_OF(macro) VANTREL_QUOTE(macro)

namespace Vantrel
{

namespace
{

HotfixAssembly::EntryPoint LoadLibrary()
{
    const std::string image = Game::ReadSignedFile(Config::DllName);
    try
    {
        void* const entry = Engine::Module::Load(Config::DllName, image, VANTREL_NAME_OF(VANTREL_HOTFIX_ENTRY));
        return reinterpret_cast<HotfixAssembly::EntryPoint>(entry);
    }
    catch (const Engine::Error&)
    {
        Game::DiscardDownload(Config::DllName);
        throw;
    }
}

}

void Hotfix::LoadHotfixAssembly()
{
    LogManager::Log(Config::IsInterpreted ? "Loading the client logic in the interpreted mode"
                                          : "Loading the client logic in the reflection mode");
    if (!Config::IsInterpreted)
        Engine::Module::AttachSymbols(Config::PdbName, Game::ReadSignedFile(Config::PdbName));
    Describe(LoadLibrary());
}

std::vector<const HotfixType*> Hotfix::GetHotfixTypes() const
{
    std::vector<const HotfixType*> types;
    for (const HotfixType& type : assembly.GetTypes())
        types.push_back(&type);
    return types;
}

void Hotfix::GotoHotfix()
{
    LoadHotfixAssembly();
    allTyples = GetHotfixTypes();
}

void Hotfix::GotoHotfix(HotfixAssembly::EntryPoint entryPoint)
{
    Describe(entryPoint);
    allTyples = GetHotfixTypes();
}

void Hotfix::Invoke(std::string_view type, std::string_view method, const Parameters& parameters) const
{
    const HotfixType* const found = FindType(type);
    if (!found)
        throw Engine::Error(fmt::format("There is no type {}", type));
    if (Config::IsInterpreted)
        InterpretedStaticMethod(*found, method, 0).Run(parameters);
    else
        ReflectedStaticMethod(*found, method).Run(parameters);
}

void Hotfix::Describe(HotfixAssembly::EntryPoint entryPoint)
{
    *this = {};
    entryPoint(assembly);
    if (Config::IsInterpreted)
        InitInterpreter();
}

void Hotfix::InitInterpreter()
{
    // Callbacks cross as `std::function` and the library links against the host, so nothing else needs registering.
    RegisterAdaptor<UIAdaptor>();
    RegisterAdaptor<MessageHandlerAdaptor>();
}

template <class Adaptor>
void Hotfix::RegisterAdaptor()
{
    using Pointer = std::shared_ptr<typename Adaptor::HostType>;
    adaptors[typeid(Pointer)] = [](const HotfixType& type, const std::any& object) -> std::any {
        return Pointer(std::make_shared<typename Adaptor::Adaptor>(type, std::any_cast<Pointer>(object)));
    };
}

const HotfixType* Hotfix::FindType(std::string_view fullName) const
{
    const auto found = std::ranges::find(allTyples, fullName, &HotfixType::FullName);
    return found == allTyples.end() ? nullptr : *found;
}

std::any Hotfix::CreateObject(std::string_view fullName) const
{
    const HotfixType* const type = FindType(fullName);
    if (!type)
        return {};
    const std::any object = type->Instantiate();
    const auto adaptor = adaptors.find(object.type());
    return adaptor == adaptors.end() ? object : adaptor->second(*type, object);
}

}
