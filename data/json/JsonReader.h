#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace Vantrel::Data::Json
{

struct ArrayStart
{};

struct ObjectStart
{};

/// A whole simple value, or the beginning of a nested one.
using Token = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view, ArrayStart, ObjectStart>;

enum class Fit
{
    Taken,
    WrongKind,
    OutOfRange
};

/// The next member of an object or element of an array.
struct Child
{
    std::string_view Key;
    bool IsNull = false;
};

/// The variable that one JSON value is read into. An empty slot skips the value.
struct Slot
{
    void* Target = nullptr;
    Fit (*Take)(void* target, const Token& token) = nullptr;
    Slot (*Enter)(void* target, const Child& child) = nullptr;
    /// How errors call a field; empty for the entries of lists and maps, which go by their position.
    std::string_view Name;
};

/// Streams the text into `root`, with no tree in between.
void Read(std::string_view text, const Slot& root);

}
