#include "host/hotfix/HotfixAssembly.h"

#include "host/network/MessageHandler.h"
#include "host/ui/IUI.h"

namespace Vantrel
{

using Network::MessageHandler;

HotfixType& HotfixAssembly::AddType(std::string fullName)
{
    return types.emplace_back(std::move(fullName));
}

HotfixType& HotfixAssembly::AddScreen(std::string fullName, std::function<std::shared_ptr<IUI>()> create)
{
    HotfixType& type = AddType(std::move(fullName));
    type.Create = std::move(create);
    // clang-format off
    return type.AddMethod("Start", +[](IUI& ui) { ui.Start(); })
        .AddMethod("Update", +[](IUI& ui) { ui.Update(); })
        .AddMethod("Destroy", +[](IUI& ui) { ui.Destroy(); })
        .AddMethod("SetSceneObject", +[](IUI& ui, const Engine::Node& node) { ui.SetSceneObject(node); })
        .AddMethod("GetSceneObject", +[](IUI& ui) { return ui.GetSceneObject(); })
        .AddMethod("IsMain", +[](IUI& ui) { return ui.IsMain(); })
        .AddMethod("GetShowMode", +[](IUI& ui) { return ui.GetShowMode(); })
        .AddMethod("GetHideMode", +[](IUI& ui) { return ui.GetHideMode(); });
    // clang-format on
}

HotfixType& HotfixAssembly::AddMessageHandler(std::string fullName,
                                              std::function<std::shared_ptr<MessageHandler>()> create)
{
    const auto initialize = [](MessageHandler& handler) { handler.InitializeHandlersCore(); };
    const auto handle = [](MessageHandler& handler, std::int16_t type, Network::ByteView bytes,
                           const std::any& context) { handler.HandleMessageCore(type, bytes, context); };
    HotfixType& type = AddType(std::move(fullName));
    type.Create = std::move(create);
    return type.AddMethod("InitializeHandlersCore", +initialize).AddMethod("HandleMessageCore", +handle);
}

}
