#include "host/network/SocketProcessor.h"

namespace Vantrel::Network
{

SocketProcessor::SocketProcessor(const FrameChain& messageHandler, Processed processed)
    : messageHandler(messageHandler), processed(std::move(processed))
{}

void SocketProcessor::Process(ByteView read)
{
    bytesRead.insert(bytesRead.end(), read.begin(), read.end());
    while (true)
    {
        Bytes message = messageHandler.ExtractBytesBlock(bytesRead);
        if (message.empty())
            return;
        processed(std::move(message));
    }
}

}
