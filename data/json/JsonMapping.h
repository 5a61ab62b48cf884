/*
 * Maps C++ types onto JSON at compile time. `FromJson` gives the reader a `Slot` for the root
 * value; a slot's `Take` receives the value's first token, and its `Enter` gives the slot of a
 * child, so the reader needs no knowledge of the types. `ToJson` runs the other way, as
 * `WriteValue` calls the `Mapping` of each part in turn. Slots hold plain pointers, so a target
 * must stay in place while its slot is in use.
 */
#pragma once

#include "data/json/Json.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// How each kind of C++ value maps onto JSON. Include this only to instantiate `FromJson` and `ToJson`:
//
//     template GameData FromJson<GameData>(std::string_view);

namespace Vantrel::Data::Json
{

/// One specialisation per kind of value: `Take` reads the first token, `Enter` (of those that nest) finds the slot of
/// a child, and `Write` writes the whole.
template <typename T>
struct Mapping;

// The function pointer only tests whether the call compiles. `Fields` must be declared `void`:
// with a deduced return type the compiler would instantiate its body with this pointer, which
// takes no key or value.
template <typename T>
concept Record = requires(T& record, void (*field)()) { T::Fields(record, field); };

template <typename T>
concept Map = std::same_as<typename T::key_type, std::string>;

/// `std::optional` and `std::shared_ptr`.
template <typename T>
concept Nullable = requires(T& holder) { *holder, holder.reset(); };

template <typename Kind>
bool Is(const Token& token)
{
    return std::holds_alternative<Kind>(token);
}

// Erases the type: the lambdas capture nothing and cast the target back to `T`. `Enter` stays
// unset for kinds that cannot nest, which the `Nullable` mapping tests for.
template <typename T>
Slot SlotOf(T& value, std::string_view name = {})
{
    Slot slot{.Target = &value, .Name = name};
    slot.Take = [](void* target, const Token& token) { return Mapping<T>::Take(*static_cast<T*>(target), token); };
    if constexpr (requires { &Mapping<T>::Enter; })
        slot.Enter = [](void* target, const Child& child) {
            return Mapping<T>::Enter(*static_cast<T*>(target), child);
        };
    return slot;
}

template <typename T>
void WriteValue(Writer& writer, const T& value)
{
    Mapping<T>::Write(writer, value);
}

/// Empties a list or map, which takes `null` as well as its own `Start`.
template <typename Start, typename T>
Fit Restart(T& container, const Token& token)
{
    // Cleared before the token is checked, so a repeated key starts the container afresh instead
    // of adding to it.
    container = T();
    return Is<Start>(token) || Is<std::nullptr_t>(token) ? Fit::Taken : Fit::WrongKind;
}

// `bool` is also a `std::integral`; this full specialisation takes precedence, so 0 and 1 are not
// accepted as booleans.
template <>
struct Mapping<bool>
{
    static Fit Take(bool& value, const Token& token)
    {
        if (!Is<bool>(token))
            return Fit::WrongKind;
        value = std::get<bool>(token);
        return Fit::Taken;
    }

    static void Write(Writer& writer, bool value) { writer.Bool(value); }
};

template <std::integral T>
struct Mapping<T>
{
    static Fit Take(T& value, const Token& token)
    {
        // Some writers give a whole number as 5.0 or 1e3.
        if (const auto* real = std::get_if<double>(&token); real && std::trunc(*real) == *real)
            return std::abs(*real) < 0x1p63 ? Take(value, static_cast<std::int64_t>(*real)) : Fit::OutOfRange;

        const auto* integer = std::get_if<std::int64_t>(&token);
        if (!integer)
            return Fit::WrongKind;
        if (!std::in_range<T>(*integer))
            return Fit::OutOfRange;
        value = static_cast<T>(*integer);
        return Fit::Taken;
    }

    static void Write(Writer& writer, T value) { writer.Integer(value); }
};

template <std::floating_point T>
struct Mapping<T>
{
    static Fit Take(T& value, const Token& token)
    {
        // A whole number such as 12 arrives as an integer token and is accepted for a real field.
        if (const auto* integer = std::get_if<std::int64_t>(&token))
            return Take(value, static_cast<double>(*integer));

        const auto* real = std::get_if<double>(&token);
        if (!real)
            return Fit::WrongKind;
        // Stops 1e39 from reaching a `float`, whose largest value is about 3.4e38; casting it
        // would be undefined.
        if (std::abs(*real) > std::numeric_limits<T>::max())
            return Fit::OutOfRange;
        value = static_cast<T>(*real);
        return Fit::Taken;
    }

    static void Write(Writer& writer, T value) { writer.Real(value); }
};

template <typename T>
    requires std::is_enum_v<T>
struct Mapping<T>
{
    using Underlying = std::underlying_type_t<T>;

    static Fit Take(T& value, const Token& token)
    {
        Underlying number{};
        // The range is that of the underlying type, so a number without a named enumerator is
        // taken. On failure `number` is still 0, and the value becomes that.
        const Fit fit = Mapping<Underlying>::Take(number, token);
        value = static_cast<T>(number);
        return fit;
    }

    static void Write(Writer& writer, T value) { writer.Integer(static_cast<Underlying>(value)); }
};

template <>
struct Mapping<std::string>
{
    static Fit Take(std::string& value, const Token& token)
    {
        const auto* text = std::get_if<std::string_view>(&token);
        // Copies the characters out of the token's view. Anything but a string leaves the value
        // empty, though only `null` counts as taken.
        value = text ? *text : "";
        return text || Is<std::nullptr_t>(token) ? Fit::Taken : Fit::WrongKind;
    }

    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
};

template <Nullable T>
struct Mapping<T>
{
    using Value = std::remove_reference_t<decltype(*std::declval<T&>())>;

    static Fit Take(T& holder, const Token& token)
    {
        // Dropped first, so `null` leaves it empty. A shared pointer then gets a new object, and
        // other owners of the old one see no change.
        holder.reset();
        if (Is<std::nullptr_t>(token))
            return Fit::Taken;
        if constexpr (std::same_as<T, std::shared_ptr<Value>>)
            holder = std::make_shared<Value>();
        else
            holder.emplace();
        // The same token goes on to the held value, since it is also that value's first token.
        return Mapping<Value>::Take(*holder, token);
    }

    static Slot Enter(T& holder, const Child& child)
    {
        // Children belong to the held value, so its own `Enter` finds them. An empty holder, or a
        // value that cannot nest, gives an empty slot.
        const Slot held = holder ? SlotOf(*holder) : Slot{};
        return held.Enter ? held.Enter(held.Target, child) : Slot{};
    }

    static void Write(Writer& writer, const T& holder)
    {
        if (holder)
            WriteValue(writer, *holder);
        else
            writer.Null();
    }
};

template <typename T>
struct Mapping<std::vector<T>>
{
    static Fit Take(std::vector<T>& list, const Token& token) { return Restart<ArrayStart>(list, token); }

    static Slot Enter(std::vector<T>& list, const Child& child)
    {
        // The empty slot is returned before anything is appended, so [null, {}] gives one record.
        // In a list of strings `null` does get an element, an empty string.
        if ((Record<T> || Nullable<T>) && child.IsNull)
            return {};
        // Appending may move the earlier elements, so the slot of one child must be finished with
        // before the next is entered.
        return SlotOf(list.emplace_back());
    }

    static void Write(Writer& writer, const std::vector<T>& list)
    {
        writer.Open('[');
        for (const auto& element : list)
            WriteValue(writer, element);
        writer.Close(']');
    }
};

template <Map T>
struct Mapping<T>
{
    static Fit Take(T& map, const Token& token) { return Restart<ObjectStart>(map, token); }

    // A repeated key finds its existing entry, whose value the later one then takes over.
    static Slot Enter(T& map, const Child& child) { return SlotOf(map[std::string(child.Key)]); }

    static void Write(Writer& writer, const T& map)
    {
        writer.Open('{');
        for (const auto& [key, value] : map)
        {
            writer.Key(key);
            WriteValue(writer, value);
        }
        writer.Close('}');
    }
};

template <Record T>
struct Mapping<T>
{
    static Fit Take(T& record, const Token& token)
    {
        // A new object clears what an earlier one set. `null` leaves the record as it is, which
        // for a freshly made one means its defaults.
        if (Is<ObjectStart>(token))
            record = T();
        return Is<ObjectStart>(token) || Is<std::nullptr_t>(token) ? Fit::Taken : Fit::WrongKind;
    }

    static Slot Enter(T& record, const Child& child)
    {
        Slot found;
        // Called for each listed field, so a lookup takes time in proportion to the list. It does
        // not stop at a match: if a name is listed twice, the later field wins, and
        // `DerivedFields` comes after `Fields`.
        const auto match = [&](std::string_view name, auto& value) {
            if (name == child.Key)
                found = SlotOf(value, name);
        };
        T::Fields(record, match);
        if constexpr (requires { T::DerivedFields(record, match); })
            T::DerivedFields(record, match);
        return found;
    }

    static void Write(Writer& writer, const T& record)
    {
        writer.Open('{');
        // Keys come out in the order that `Fields` lists them.
        T::Fields(record, [&](std::string_view name, const auto& value) {
            writer.Key(name);
            WriteValue(writer, value);
        });
        writer.Close('}');
    }
};

}

namespace Vantrel::Data
{

template <typename T>
T FromJson(std::string_view text)
{
    T value = T();
    // The slot points at the local `value`, which is complete once `Read` returns; an error leaves
    // by exception, so no half-read value is returned.
    Json::Read(text, Json::SlotOf(value));
    return value;
}

template <typename T>
std::string ToJson(const T& value)
{
    Json::Writer writer;
    Json::WriteValue(writer, value);
    // `Finish` is called on an rvalue, so the writer is not to be used after it.
    return std::move(writer).Finish();
}

}
