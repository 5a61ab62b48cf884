#pragma once

#include "host/hotfix/HotfixType.h"

#include <deque>

/// The name of the library's entry point. Its number is the version of the host's interface: raise it with every change
/// to a header of `host` or `engine` that a library built before the change would misread.
#define VANTREL_HOTFIX_ENTRY VantrelHotfixInterface1

/// Begins the definition of the entry point, in which the library describes its types:
///
///     VANTREL_HOTFIX_MODULE(assembly)
///     {
///         assembly.AddType("Vantrel.Client.Global").AddStaticMethod("InitializeData", Global::InitializeData);
///         assembly.AddScreen("Vantrel.Client.UI.LoginUI", std::make_shared<LoginUI>);
///     }
#define VANTREL_HOTFIX_MODULE(assembly)                                                                                \
    extern "C" [[gnu::visibility("default")]] void VANTREL_HOTFIX_ENTRY(::Vantrel::HotfixAssembly&(assembly))

namespace Vantrel
{

class IUI;

namespace Network
{
class MessageHandler;
}

/// The types of the client logic, in the order in which its library added them.
class HotfixAssembly
{
public:
    using EntryPoint = void (*)(HotfixAssembly& assembly);

    /// A type without methods or constructor yet.
    HotfixType& AddType(std::string fullName);

    /// A type that implements `IUI`, with a method for each operation of that interface.
    HotfixType& AddScreen(std::string fullName, std::function<std::shared_ptr<IUI>()> create);

    /// A type that derives from `MessageHandler`, with the two methods that it supplies.
    HotfixType& AddMessageHandler(std::string fullName,
                                  std::function<std::shared_ptr<Network::MessageHandler>()> create);

    const std::deque<HotfixType>& GetTypes() const { return types; }

private:
    std::deque<HotfixType> types;
};

}
