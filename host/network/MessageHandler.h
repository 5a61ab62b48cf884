#pragma once

#include "host/network/FrameChain.h"

#include <any>

namespace Vantrel
{
class HotfixAssembly;
}

namespace Vantrel::Network
{

/// The base of the server-message dispatcher: a frame chain that hands each message to its subclass by type.
class MessageHandler : public FrameChain
{
public:
    virtual ~MessageHandler() = default;

    /// Called once, after the chain is built. Throws when it is empty.
    void InitializeHandlers();

    /// `bytes` is a whole message, its 16-bit little-endian type first. `context` goes to the subclass as it is.
    void HandleMessage(ByteView bytes, const std::any& context);

protected:
    friend class Vantrel::HotfixAssembly;

    virtual void InitializeHandlersCore() = 0;
    virtual void HandleMessageCore(std::int16_t type, ByteView bytes, const std::any& context) = 0;
};

}
