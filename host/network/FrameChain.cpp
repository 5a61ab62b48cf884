#include "host/network/FrameChain.h"

#include "engine/core/Error.h"
#include "host/crypto/ChainConstants.h"
#include "host/crypto/ShiftBytesEncryptor.h"
#include "host/crypto/XorEncryptor.h"

#include <utility>

namespace Vantrel::Network
{

namespace
{

/// For the read that completes a frame and runs on into the next.
constexpr std::size_t SpareRoom = 1024;

}

void FrameChain::AddEncryptor(std::unique_ptr<const Crypto::Encryptor> encryptor)
{
    encryptors.push_back(std::move(encryptor));
}

void FrameChain::AddGameEncryptors()
{
    using namespace Crypto::ChainConstants;
    AddEncryptor(std::make_unique<Crypto::XorEncryptor>(XorKeyLength));
    AddEncryptor(std::make_unique<Crypto::ShiftBytesEncryptor>(ShiftCount, ShiftStep));
}

Bytes FrameChain::Encrypt(ByteView bytes) const
{
    Bytes frame(bytes.begin(), bytes.end());
    for (const auto& encryptor : encryptors)
        frame = encryptor->Encrypt(frame);
    return frame;
}

Bytes FrameChain::Decrypt(Bytes bytes) const
{
    for (auto encryptor = encryptors.rbegin(); encryptor != encryptors.rend(); ++encryptor)
        bytes = (*encryptor)->Decrypt(std::move(bytes));
    return bytes;
}

Bytes FrameChain::ExtractBytesBlock(Bytes& buffer) const
{
    RequireEncryptor();
    while (const std::optional<Crypto::FrameHead> head = encryptors.back()->ReadHead(buffer))
    {
        if (!head->IsFrame())
            throw Engine::Error("The received bytes are no frame");
        if (head->Size > MaxFrameSize)
            throw Engine::Error("A received frame of " + std::to_string(head->Size) + " bytes is too large");
        if (buffer.size() < head->Size)
        {
            buffer.reserve(head->Size + SpareRoom);
            break;
        }

        // The frame keeps the buffer's memory and is unscrambled in it; only the few bytes behind it are copied.
        const ByteView rest = ByteView(buffer).subspan(head->Size);
        if (Bytes message = Decrypt(std::exchange(buffer, Bytes(rest.begin(), rest.end()))); !message.empty())
            return message;
    }
    return {};
}

void FrameChain::RequireEncryptor() const
{
    if (encryptors.empty())
        throw Engine::Error("At least 1 encryptor is needed");
}

}
