/*
 * Appends one message body to a caller's byte vector. `Write` for a record walks its `Fields` list
 * and sends each field that is not left out through `WriteTagged`, which puts the tag byte and
 * then picks a `Write` overload by the value's type and its encoding. Nested records and lists
 * come back through the same overloads, and integers, enums, counts and lengths end in
 * `WriteNumber`. The layout has to stay the mirror image of `MessageReader`.
 */
#pragma once

#include "data/core/Arithmetic.h"
#include "data/core/OrderedMap.h"
#include "data/core/Text.h"
#include "data/messages/Records.h"
#include "data/player/world/JiYuanItem.h"

#include <bit>
#include <optional>

namespace Vantrel::Data
{

/// Appends values to a message body, in the forms that Encoding.h lists.
class MessageWriter
{
public:
    explicit MessageWriter(std::vector<std::uint8_t>& body) : body(body) {}

    template <std::unsigned_integral T>
    void WriteLittleEndian(T value)
    {
        // The lowest byte goes first whatever the machine's own order: 0x1234 becomes 34 12.
        for (std::size_t index = 0; index < sizeof value; ++index)
            body.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }

    template <BaseRecord Record>
    void Write(const Record& record)
    {
        Record::Fields(record, [&](auto tag, const auto& value, auto... encoding) {
            // The test comes before the tag, so a field left out takes no bytes. The reader finds
            // fields of the outermost record by tag until the body ends, but in a nested record it
            // counts on as many fields as the list has.
            if (!IsLeftOut(value, encoding...))
                WriteTagged(static_cast<Tag>(tag), value, encoding...);
        });
    }

private:
    // The fallback for every pairing without a closer overload. A string without `UnlessEmpty`
    // therefore goes out even when empty, as a tag and a zero length.
    static bool IsLeftOut(const auto&...) { return false; }
    static bool IsLeftOut(const std::string& text, Encoding::UnlessEmpty) { return text.empty(); }
    template <typename T>
    static bool IsLeftOut(const std::optional<T>& value)
    {
        return !value;
    }

    void WriteTagged(Tag tag, const auto& value, auto... encoding)
    {
        body.push_back(tag);
        Write(value, encoding...);
    }

    // Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes AC
    // 02. A negative number turns into a large unsigned one and takes ten bytes, the most that
    // `ReadNumber` accepts.
    void WriteNumber(std::int64_t value)
    {
        auto bits = static_cast<std::uint64_t>(value);
        for (; bits >= 0x80; bits >>= 7)
            body.push_back(static_cast<std::uint8_t>(bits | 0x80));
        body.push_back(static_cast<std::uint8_t>(bits));
    }

    void WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

    void WriteString(std::string_view text)
    {
        // The length counts bytes, not characters.
        WriteNumber(std::ssize(text));
        body.insert(body.end(), text.begin(), text.end());
    }

    template <typename T>
        requires std::integral<T> || std::is_enum_v<T>
    void Write(T value)
    {
        WriteNumber(static_cast<std::int64_t>(value));
    }

    void Write(double value) { WriteDouble(value); }

    // With a factor of 100, 1.5 travels as the number 150, and the reader divides by the same
    // factor.
    void Write(double value, Encoding::Scaled scaled) { WriteNumber(Saturate<std::int64_t>(value * scaled.Factor)); }

    void Write(const std::string& text, Encoding::UnlessEmpty = {}) { WriteString(text); }

    // The list travels as one string without a count. An item must not contain the separator, or
    // it is read back as two.
    void Write(const std::vector<std::string>& items, Encoding::Joined)
    {
        WriteString(Join(items, Encoding::Joined::Separator));
    }

    // The reader skips the mark. The wrapper record gives the number the tags of a nested record.
    void Write(const Number& number, Encoding::Marked marked)
    {
        WriteNumber(marked.Mark);
        Write(NumberRecord{number});
    }

    void Write(const JiYuanItem& item)
    {
        // The reader ignores these tags, so only the order tells the three values apart.
        for (const int value : {item.LocationId, item.Level, item.Count})
            WriteTagged(1, value);
    }

    // An entry takes at least four bytes, two tags and two numbers, and the reader checks the
    // count against that size.
    void Write(const OrderedMap<int, int>& map)
    {
        WriteNumber(std::ssize(map));
        for (const auto& [key, value] : map)
        {
            WriteTagged(0, key);
            WriteTagged(0, value);
        }
    }

    template <typename T>
    void Write(const std::optional<T>& value)
    {
        if (value)
            Write(*value);
    }

    template <typename T>
    void Write(const std::vector<T>& items)
    {
        WriteNumber(std::ssize(items));
        for (const T& item : items)
        {
            // Strings carry a tag each, while records follow one another bare, since their own
            // fields are tagged.
            if constexpr (std::same_as<T, std::string>)
                WriteTagged(1, item);
            else
                Write(item);
        }
    }

    // Not owned; the vector must outlive the writer.
    std::vector<std::uint8_t>& body;
};

}
