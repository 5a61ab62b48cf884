#pragma once

#include "host/crypto/KeyBasedEncryptor.h"

namespace Vantrel::Crypto
{

/// XORs each frame with a fresh random key, repeated.
class XorEncryptor : public KeyBasedEncryptor
{
public:
    explicit XorEncryptor(int keyLength);

private:
    void EncryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const override;
    void DecryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const override;
};

}
