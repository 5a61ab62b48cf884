#pragma once

#include "data/core/EnumName.h"
#include "data/core/OrderedMap.h"
#include "data/core/Text.h"
#include "data/messages/Records.h"
#include "data/messages/codec/ByteReader.h"
#include "data/player/world/JiYuanItem.h"

#include <optional>

namespace Vantrel::Data
{

/// Reads values from a message body, in the forms that Encoding.h lists.
class MessageReader : public ByteReader
{
public:
    using ByteReader::ByteReader;

    /// Reads the value that belongs to the tag. For a tag that the record does not know it reads nothing, so the next
    /// byte is taken for a tag.
    template <typename Record>
    void ReadField(Record& record, Tag tag)
    {
        Record::Fields(record, [&](auto fieldTag, auto& value, auto... encoding) {
            if (static_cast<Tag>(fieldTag) == tag)
                ReadValue(fieldTag, value, encoding...);
        });
    }

    /// Reads as many tagged fields as the nested record has.
    template <BaseRecord Record>
    void Read(Record& record)
    {
        // Fields nearly always come in the order of the list, which spares the search.
        Record::Fields(record, [&](auto expected, auto& value, auto... encoding) {
            if (const Tag tag = ReadByte(); tag == static_cast<Tag>(expected)) [[likely]]
                ReadValue(expected, value, encoding...);
            else
                ReadField(record, tag);
        });
    }

private:
    template <BaseRecord Record>
    static std::size_t FieldCount()
    {
        const Record record;
        std::size_t count = 0;
        Record::Fields(record, [&](const auto&...) { ++count; });
        return count;
    }

    /// The fewest bytes that an item of a list can take. A field with an unknown tag takes one.
    template <typename T>
    static std::size_t GetLeastSize()
    {
        if constexpr (BaseRecord<T>)
            return FieldCount<T>();
        else
            return 2;
    }

    [[gnu::cold]] static void AddField(BadBody& failure, auto tag)
    {
        constexpr int HighestTag = 15;
        failure.Field.insert(0, "." + GetEnumName<HighestTag>(tag));
    }

    void ReadValue(auto tag, auto& value, auto... encoding)
    {
        try
        {
            Read(value, encoding...);
        }
        catch (BadBody& failure)
        {
            AddField(failure, tag);
            throw;
        }
    }

    void ReadAfterAnyTag(auto& value)
    {
        ReadByte();
        Read(value);
    }

    /// A 32-bit field takes the low half.
    template <typename T>
        requires std::signed_integral<T> || std::is_enum_v<T>
    void Read(T& value)
    {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(static_cast<int>(ReadNumber()));
        else
            value = static_cast<T>(ReadNumber());
    }

    void Read(bool& value) { value = ReadNumber() == 1; }

    void Read(double& value) { value = ReadDouble(); }

    void Read(double& value, Encoding::Scaled scaled) { value = static_cast<double>(ReadNumber()) / scaled.Factor; }

    void Read(std::string& text, Encoding::UnlessEmpty = {}) { text = ReadString(); }

    void Read(std::vector<std::string>& items, Encoding::Joined joined)
    {
        const std::string_view text = ReadString();
        if (!text.empty() || joined.KeepsEmptyText)
            for (std::string& item : Split(text, Encoding::Joined::Separator))
                items.push_back(std::move(item));
    }

    void Read(Number& number, Encoding::Marked)
    {
        ReadNumber();
        NumberRecord record;
        Read(record);
        number = record.Number;
    }

    void Read(JiYuanItem& item)
    {
        ReadAfterAnyTag(item.LocationId);
        ReadAfterAnyTag(item.Level);
        ReadAfterAnyTag(item.Count);
    }

    void Read(OrderedMap<int, int>& map)
    {
        for (std::size_t count = ReadCount(4); count > 0; --count)
        {
            int key = 0;
            ReadAfterAnyTag(key);
            if (map.contains(key))
                Fail("Duplicate key");
            ReadAfterAnyTag(map[key]);
        }
    }

    template <typename T>
    void Read(std::optional<T>& value)
    {
        Read(value.emplace());
    }

    template <typename T>
    void Read(std::vector<T>& items)
    {
        std::size_t count = ReadCount(GetLeastSize<T>());
        if (items.empty())
            items.reserve(count);
        for (; count > 0; --count)
        {
            if constexpr (std::same_as<T, std::string>)
                ReadAfterAnyTag(items.emplace_back());
            else
                Read(items.emplace_back());
        }
    }
};

}
