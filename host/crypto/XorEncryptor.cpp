#include "host/crypto/XorEncryptor.h"

#include "host/crypto/ChainConstants.h"

#include <algorithm>

namespace Vantrel::Crypto
{

XorEncryptor::XorEncryptor(int keyLength) : KeyBasedEncryptor(keyLength, ChainConstants::XorKeyOffset) {}

void XorEncryptor::EncryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const
{
    for (std::size_t start = 0; start < bytes.size(); start += key.size())
    {
        const std::size_t count = std::min(key.size(), bytes.size() - start);
        for (std::size_t index = 0; index < count; ++index)
            bytes[start + index] ^= key[index];
    }
}

void XorEncryptor::DecryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const
{
    EncryptByKeyCore(bytes, key);
}

}
