#pragma once

#include <cstdint>

// A record names its tags in `Types` and lists its fields once in `Fields`, in the order in which they are written:
//
//     field(Types::Level, self.Level);
//
// On the wire a field is its tag and then its value, whose form follows from the field's type:
//
//     integer, enumeration, bool    a varint of the value widened to 64 bits
//     double                        8 bytes, little-endian
//     string                        a varint count of bytes, then the bytes
//     optional                      as its value; the field is left out when there is none
//     nested record                 all its fields, with nothing around them
//     list                          a varint count, then the items; a string in a list follows the byte 1
//     map                           a varint count, then keys and values, each after the byte 0
//
// A field that travels in another form names its `Encoding` as a third argument.

namespace Vantrel::Data
{

using Tag = std::uint8_t;

/// A record nested in a message.
template <typename T>
concept BaseRecord = requires { typename T::Types; };

namespace Encoding
{

/// A string that is left out when it is empty.
struct UnlessEmpty
{};

/// A list of strings as one string, joined with ";".
struct Joined
{
    static constexpr char Separator[] = ";";

    /// Whether an empty text reads as one empty item rather than as none.
    bool KeepsEmptyText = false;
};

/// A double as the varint of its product with `Factor`, cut toward zero.
struct Scaled
{
    double Factor;
};

/// A `Number` as a `NumberRecord` after a varint that means nothing to the reader.
struct Marked
{
    int Mark;
};

}

}
