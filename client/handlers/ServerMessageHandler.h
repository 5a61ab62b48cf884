#pragma once

#include "host/network/MessageHandler.h"

#include <functional>
#include <unordered_map>

namespace Vantrel::Data
{
struct Player;
enum class ResponseType : std::int16_t;
}

namespace Vantrel::Client
{

/// Turns each message from the server into a call of its handler, on the main thread.
///
/// The context of `HandleMessage` is the signed-in player, a `std::shared_ptr<Data::Player>` that is null before the
/// first login. A type without a handler is ignored. A message that does not decode or whose handler throws is logged
/// with its type, and what the handler had changed by then stays.
class ServerMessageHandler final : public Network::MessageHandler
{
protected:
    void InitializeHandlersCore() override;
    void HandleMessageCore(std::int16_t type, Network::ByteView bytes, const std::any& context) override;

private:
    /// A handler's last parameter names the record that its messages are decoded into.
    template <typename Record>
    void Add(Data::ResponseType type, void (*handler)(Data::Player&, Record));
    template <typename Record>
    void Add(Data::ResponseType type, void (*handler)(Record));

    std::unordered_map<Data::ResponseType, std::function<void(Data::Player*, Network::ByteView)>> subHandlers;
};

}
