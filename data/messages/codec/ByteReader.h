#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vantrel::Data
{

/// Why a body cannot be read. On its way out, each record puts the name of the field it was reading before `Field`.
struct BadBody
{
    std::string_view Reason;
    std::string Field;
};

/// The one place that touches the bytes of a received body. It never reads past the end, and throws `BadBody` instead.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : next(bytes.data()), end(next + bytes.size()) {}

    std::size_t GetRemaining() const { return static_cast<std::size_t>(end - next); }

    std::uint8_t ReadByte()
    {
        if (next == end)
            Fail("Unexpected end of data");
        return *next++;
    }

    template <std::unsigned_integral T>
    T ReadLittleEndian()
    {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < sizeof(T); ++index)
            value |= std::uint64_t{ReadByte()} << (8 * index);
        return static_cast<T>(value);
    }

    /// A varint of at most ten bytes.
    std::int64_t ReadNumber()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7)
        {
            const std::uint64_t byte = ReadByte();
            value |= (byte & 0x7F) << shift;
            if (byte < 0x80)
                return static_cast<std::int64_t>(value);
        }
        Fail("Invalid data");
    }

    double ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

    /// The count of a list whose items take at least `itemSize` bytes each; the remaining bytes must be able to hold
    /// it.
    std::size_t ReadCount(std::size_t itemSize)
    {
        const auto count = static_cast<std::uint64_t>(ReadNumber());
        if (count > GetRemaining() / itemSize)
            Fail("Invalid count");
        return count;
    }

    /// A view into the body. The protocol lets a length run past the end; the string is then the bytes that remain.
    std::string_view ReadString()
    {
        const auto length = static_cast<std::uint64_t>(ReadNumber());
        if (length > INT32_MAX)
            Fail("Invalid length");
        const std::string_view text(reinterpret_cast<const char*>(next), std::min<std::size_t>(length, GetRemaining()));
        next += text.size();
        return text;
    }

    [[noreturn, gnu::cold]] static void Fail(std::string_view reason) { throw BadBody{reason}; }

private:
    const std::uint8_t* next;
    const std::uint8_t* end;
};

}
