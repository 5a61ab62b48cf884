#pragma once

#include "host/crypto/Encryptor.h"

#include <memory>

namespace Vantrel::Network
{

using Crypto::Bytes;
using Crypto::ByteView;

/// The frame layers around each message, the first added innermost. Once built, threads may share it.
class FrameChain
{
public:
    /// The largest frame that is accepted from a peer.
    static constexpr std::size_t MaxFrameSize = std::size_t{16} << 20;

    void AddEncryptor(std::unique_ptr<const Crypto::Encryptor> encryptor);

    /// Adds the layers that the game server speaks: XOR inside, the byte shift around it.
    void AddGameEncryptors();

    /// What goes on the wire for one message.
    Bytes Encrypt(ByteView bytes) const;

    /// The message inside one frame; empty when a layer does not decode.
    Bytes Decrypt(Bytes bytes) const;

    /// Cuts the next message off the front of the received bytes, dropping the frames before it whose inside does not
    /// decode. Empty when no complete frame is left. Throws when the stream cannot be followed any further: its head is
    /// no frame, or a frame above `MaxFrameSize`.
    Bytes ExtractBytesBlock(Bytes& buffer) const;

protected:
    void RequireEncryptor() const;

private:
    std::vector<std::unique_ptr<const Crypto::Encryptor>> encryptors;
};

}
