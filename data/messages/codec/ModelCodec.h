/*
 * Turns a whole record into a message body and back, as the members of `Model` that a record
 * inherits by passing itself as `Record`. Both directions start with two bytes of message type,
 * followed by tagged fields up to the end of the body.
 */
#pragma once

#include "data/core/Error.h"
#include "data/messages/DataModel.h"
#include "data/messages/codec/MessageReader.h"
#include "data/messages/codec/MessageWriter.h"

#include <fmt/core.h>

namespace Vantrel::Data
{

template <typename Record>
std::int16_t Model<Record>::Type() const
{
    return static_cast<std::int16_t>(static_cast<const Record&>(*this).MessageType);
}

template <typename Record>
std::vector<std::uint8_t> Model<Record>::ToBytes() const
{
    std::vector<std::uint8_t> body;
    MessageWriter writer(body);
    writer.WriteLittleEndian(static_cast<std::uint16_t>(Type()));
    writer.Write(static_cast<const Record&>(*this));
    return body;
}

template <typename Record>
void Model<Record>::FromBytes(std::span<const std::uint8_t> bytes)
{
    auto& record = static_cast<Record&>(*this);
    MessageReader reader(bytes);
    try
    {
        /* The type is dropped without a comparison, so the caller must already have chosen the
           matching record. */
        reader.ReadLittleEndian<std::uint16_t>();
        /* Fields may come in any order. An absent one keeps its value, and a repeated list grows. */
        while (reader.GetRemaining() > 0)
            reader.ReadField(record, reader.ReadByte());
    }
    catch (const BadBody& failure)
    {
        /* Fields read before the failure stay changed in the record. */
        throw Error(fmt::format("{} in {}{} (byte {} of {})", failure.Reason, ToString(record.MessageType),
                                failure.Field, bytes.size() - reader.GetRemaining(), bytes.size()));
    }
}

}
