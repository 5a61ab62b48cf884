#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Data
{

/// The name of an enumeration's member; empty for a value that has none.
template <auto Value>
constexpr auto GetEnumName()
{
    // Both compilers end the signature with "Value = Scope::Name]", or with "Value = (Scope)6]" when there is no name.
    constexpr std::string_view Signature = __PRETTY_FUNCTION__;
    constexpr std::size_t Start = Signature.find_last_of(":)") + 1;
    return Signature[Start - 1] == ':' ? Signature.substr(Start, Signature.size() - Start - 1) : std::string_view();
}

/// The member's name, or the number for a value that has none. `Last` is at least the highest member's value.
template <int Last, typename Enum>
std::string GetEnumName(Enum value)
{
    static constexpr auto Names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{GetEnumName<static_cast<Enum>(Values)>()...};
    }(std::make_integer_sequence<int, Last + 1>());

    const int number = static_cast<int>(value);
    const std::string_view name = number >= 0 && number <= Last ? Names[static_cast<std::size_t>(number)] : "";
    return name.empty() ? std::to_string(number) : std::string(name);
}

}
