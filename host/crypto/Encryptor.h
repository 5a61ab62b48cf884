#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Vantrel::Crypto
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// What the first bytes of a frame tell about it.
struct FrameHead
{
    /// The width of the length field, 2 or 4; 0 when the bytes are no frame (an unknown marker or a negative length).
    std::size_t LengthBytesCount = 0;
    /// Of the whole frame, key included.
    std::size_t Size = 0;

    bool IsFrame() const { return LengthBytesCount != 0; }
};

/// One frame layer: a key, then, scrambled with it, a marker (1: a 16-bit length follows, 2: a 32-bit one), the
/// little-endian length and the payload. It hides messages from a casual look and is no cipher. A layer keeps no state
/// between messages, so threads may share it.
class Encryptor
{
public:
    virtual ~Encryptor() = default;

    /// The frame around `bytes`.
    Bytes Encrypt(ByteView bytes) const;

    /// The payload of the frame that `bytes` begin with; empty when that frame is incomplete or is none.
    Bytes Decrypt(Bytes bytes) const;

    /// Nothing until the key and five more bytes are there.
    std::optional<FrameHead> ReadHead(ByteView bytes) const;

protected:
    /// Scrambles marker, length and payload, and puts the key in front.
    virtual Bytes EncryptCore(Bytes block) const = 0;

    /// The payload of exactly one whole frame.
    virtual Bytes DecryptCore(Bytes frame, std::size_t lengthBytesCount) const = 0;

    /// The first `count` bytes behind the key, unscrambled; empty when there are fewer.
    virtual Bytes DecryptBlock(ByteView bytes, std::size_t count) const = 0;

    /// The size of the key and the marker.
    virtual std::size_t GetEncryptionLength() const = 0;
};

}
