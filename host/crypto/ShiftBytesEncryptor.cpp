#include "host/crypto/ShiftBytesEncryptor.h"

#include "engine/core/Error.h"
#include "host/crypto/ChainConstants.h"

namespace Vantrel::Crypto
{

namespace
{

void Shift(std::span<std::uint8_t> bytes, std::size_t step, int amount)
{
    for (std::size_t index = 0; index < bytes.size(); index += step)
        bytes[index] = static_cast<std::uint8_t>(bytes[index] + amount);
}

}

ShiftBytesEncryptor::ShiftBytesEncryptor(std::uint8_t shiftCount, int step)
    : KeyBasedEncryptor(1, ChainConstants::ShiftKeyOffset), shiftCount(shiftCount), step(static_cast<std::size_t>(step))
{
    if (step <= 0)
        throw Engine::Error("Step must be > 0");
}

void ShiftBytesEncryptor::EncryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const
{
    Shift(bytes, step, key[0]);
}

void ShiftBytesEncryptor::DecryptByKeyCore(std::span<std::uint8_t> bytes, ByteView key) const
{
    Shift(bytes, step, -key[0]);
}

Bytes ShiftBytesEncryptor::GenerateKey() const
{
    return {shiftCount};
}

}
