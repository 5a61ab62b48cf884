#include "host/network/MessageHandler.h"

#include "engine/core/Error.h"

namespace Vantrel::Network
{

void MessageHandler::InitializeHandlers()
{
    RequireEncryptor();
    InitializeHandlersCore();
}

void MessageHandler::HandleMessage(ByteView bytes, const std::any& context)
{
    if (bytes.size() < sizeof(std::int16_t))
        throw Engine::Error("A message is too short to have a type");
    HandleMessageCore(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8), bytes, context);
}

}
