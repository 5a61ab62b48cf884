#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel::Data
{

/// A message to or from the game server. Its body is the type, 16 bits little-endian, and then tagged fields up to
/// the end (see Encoding.h).
class DataModel
{
public:
    virtual ~DataModel() = default;

    /// A `RequestType` or a `ResponseType`.
    virtual std::int16_t Type() const = 0;

    virtual std::vector<std::uint8_t> ToBytes() const = 0;

    /// Fills this record from a whole body, whose type is not checked. Fields may come in any order; one that comes
    /// twice is overwritten or, if it is a list, added to. Throws an error that names the type and the field.
    virtual void FromBytes(std::span<const std::uint8_t> bytes) = 0;

protected:
    DataModel() = default;
    DataModel(const DataModel&) = default;
    DataModel& operator=(const DataModel&) = default;
};

/// Makes a message of a record that has a `MessageType`, `Types` and `Fields`. Requests.cpp and Responses.cpp
/// instantiate it for each record, which keeps the codec out of every other file.
template <typename Record>
class Model : public DataModel
{
public:
    std::int16_t Type() const final;
    std::vector<std::uint8_t> ToBytes() const final;
    void FromBytes(std::span<const std::uint8_t> bytes) final;

private:
    friend Record;
    Model() = default;
};

}
