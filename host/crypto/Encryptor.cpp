#include "host/crypto/Encryptor.h"

#include <utility>

namespace Vantrel::Crypto
{

namespace
{

constexpr std::uint8_t ShortMarker = 1;
constexpr std::uint8_t LongMarker = 2;
constexpr std::size_t LongestHead = 5;

constexpr std::size_t GetLengthBytesCount(std::uint8_t marker)
{
    return marker == ShortMarker ? 2 : 4;
}

}

Bytes Encryptor::Encrypt(ByteView bytes) const
{
    const std::uint8_t marker = std::in_range<std::uint16_t>(bytes.size()) ? ShortMarker : LongMarker;
    Bytes block;
    block.reserve(GetEncryptionLength() + GetLengthBytesCount(marker) + bytes.size());
    block.push_back(marker);
    for (std::size_t index = 0; index < GetLengthBytesCount(marker); ++index)
        block.push_back(static_cast<std::uint8_t>(bytes.size() >> (8 * index)));
    block.insert(block.end(), bytes.begin(), bytes.end());
    return EncryptCore(std::move(block));
}

Bytes Encryptor::Decrypt(Bytes bytes) const
{
    const std::optional<FrameHead> head = ReadHead(bytes);
    if (!head || !head->IsFrame() || bytes.size() < head->Size)
        return {};
    bytes.resize(head->Size);
    return DecryptCore(std::move(bytes), head->LengthBytesCount);
}

std::optional<FrameHead> Encryptor::ReadHead(ByteView bytes) const
{
    const Bytes block = DecryptBlock(bytes, LongestHead);
    if (block.empty())
        return std::nullopt;
    if (block[0] != ShortMarker && block[0] != LongMarker)
        return FrameHead{};

    const std::size_t width = GetLengthBytesCount(block[0]);
    std::size_t length = 0;
    for (std::size_t index = 0; index < width; ++index)
        length |= std::size_t{block[1 + index]} << (8 * index);
    if (!std::in_range<std::int32_t>(length))
        return FrameHead{};
    return FrameHead{.LengthBytesCount = width, .Size = GetEncryptionLength() + width + length};
}

}
