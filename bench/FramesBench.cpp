#include "host/network/SocketProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Vantrel::Bench
{

namespace
{

/// One message of that many bytes arrives in the transport's reads. The cost per byte must not grow with the size, as
/// it would if the received bytes were copied or unscrambled again at each read.
void ExtractFrames(benchmark::State& state)
{
    using Network::SocketProcessor;
    Network::FrameChain chain;
    chain.AddGameEncryptors();
    const Network::Bytes frame = chain.Encrypt(Network::Bytes(static_cast<std::size_t>(state.range(0)), 7));

    std::int64_t delivered = 0;
    SocketProcessor processor(chain, [&](const Network::Bytes& message) { delivered += std::ssize(message); });
    for ([[maybe_unused]] const auto iteration : state)
        for (std::size_t start = 0; start < frame.size(); start += SocketProcessor::BufferSize)
            processor.Process({&frame[start], std::min(SocketProcessor::BufferSize, frame.size() - start)});

    if (delivered != state.iterations() * state.range(0))
        state.SkipWithError("A message was not delivered");
    state.SetBytesProcessed(delivered);
}

BENCHMARK(ExtractFrames)->Arg(64 << 10)->Arg(4 << 20);

}

}
