#pragma once

#include "host/network/FrameChain.h"

#include <functional>

namespace Vantrel::Network
{

/// Turns the reads of one connection into messages.
class SocketProcessor
{
public:
    static constexpr std::size_t BufferSize = 1024;

    /// Gets one unscrambled message, its type first.
    using Processed = std::function<void(Bytes data)>;

    /// `messageHandler` must outlive the processor.
    SocketProcessor(const FrameChain& messageHandler, Processed processed);

    /// Delivers every message that `read` completes, in order. After it has thrown, the stream is lost.
    void Process(ByteView read);

private:
    const FrameChain& messageHandler;
    Processed processed;
    Bytes bytesRead;
};

}
