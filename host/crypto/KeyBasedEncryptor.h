#pragma once

#include "host/crypto/Encryptor.h"

namespace Vantrel::Crypto
{

/// A layer whose frames carry their own key, each of its bytes raised by the key offset.
class KeyBasedEncryptor : public Encryptor
{
protected:
    KeyBasedEncryptor(int keyLength, std::uint8_t keyOffset);

    virtual void EncryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const = 0;
    virtual void DecryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const = 0;

    /// By default a fresh one: non-negative 32-bit draws, little-endian.
    virtual Bytes GenerateKey() const;

    const std::size_t KeyLength;

private:
    Bytes EncryptCore(Bytes block) const final;
    Bytes DecryptCore(Bytes frame, std::size_t lengthBytesCount) const final;
    Bytes DecryptBlock(ByteView bytes, std::size_t count) const final;
    std::size_t GetEncryptionLength() const final;

    /// Takes the offset off the key at the front of `frame` and unscrambles what follows the key, in place.
    void DecryptByKey(std::span<std::uint8_t> frame) const;

    const std::uint8_t keyOffset;
};

}
