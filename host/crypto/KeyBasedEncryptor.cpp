#include "host/crypto/KeyBasedEncryptor.h"

#include "engine/core/Error.h"

#include <random>

namespace Vantrel::Crypto
{

namespace
{

Bytes DropFront(Bytes bytes, std::size_t count)
{
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    return bytes;
}

}

KeyBasedEncryptor::KeyBasedEncryptor(int keyLength, std::uint8_t keyOffset)
    : KeyLength(static_cast<std::size_t>(keyLength)), keyOffset(keyOffset)
{
    if (keyLength <= 0)
        throw Engine::Error("Key length must be greater than 0");
}

Bytes KeyBasedEncryptor::GenerateKey() const
{
    // One generator for each sending thread, so that they need no lock. Its draws have 31 bits.
    thread_local std::minstd_rand random(std::random_device{}());
    Bytes key(KeyLength);
    std::minstd_rand::result_type draw = 0;
    for (std::size_t index = 0; index < key.size(); ++index)
    {
        draw = index % 4 == 0 ? random() : draw >> 8;
        key[index] = static_cast<std::uint8_t>(draw);
    }
    return key;
}

Bytes KeyBasedEncryptor::EncryptCore(Bytes block) const
{
    Bytes key = GenerateKey();
    EncryptByKeyCore(block, key);
    for (std::uint8_t& byte : key)
        byte += keyOffset;
    block.insert(block.begin(), key.begin(), key.end());
    return block;
}

Bytes KeyBasedEncryptor::DecryptCore(Bytes frame, std::size_t lengthBytesCount) const
{
    DecryptByKey(frame);
    return DropFront(std::move(frame), GetEncryptionLength() + lengthBytesCount);
}

Bytes KeyBasedEncryptor::DecryptBlock(ByteView bytes, std::size_t count) const
{
    if (bytes.size() < KeyLength + count)
        return {};
    const ByteView front = bytes.first(KeyLength + count);
    Bytes block(front.begin(), front.end());
    DecryptByKey(block);
    return DropFront(std::move(block), KeyLength);
}

std::size_t KeyBasedEncryptor::GetEncryptionLength() const
{
    return KeyLength + 1;
}

void KeyBasedEncryptor::DecryptByKey(std::span<std::uint8_t> frame) const
{
    const std::span key = frame.first(KeyLength);
    for (std::uint8_t& byte : key)
        byte -= keyOffset;
    DecryptByKeyCore(frame.subspan(KeyLength), key);
}

}
