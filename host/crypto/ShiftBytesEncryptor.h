#pragma once

#include "host/crypto/KeyBasedEncryptor.h"

namespace Vantrel::Crypto
{

/// Adds a fixed one-byte key to every `step`th byte, the first included.
class ShiftBytesEncryptor : public KeyBasedEncryptor
{
public:
    ShiftBytesEncryptor(std::uint8_t shiftCount, int step);

private:
    void EncryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const override;
    void DecryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const override;
    Bytes GenerateKey() const override;

    const std::uint8_t shiftCount;
    const std::size_t step;
};

}
