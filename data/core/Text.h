#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Whatever counts characters takes a byte that belongs to no valid sequence as one character.

namespace Vantrel::Data
{

namespace Helper
{

/// The units that make one power of a `Number`.
inline constexpr int UnitIdLength = 12;
inline constexpr char DotSplitter[] = "·";
inline constexpr char NewLine[] = "\r\n";

}

/// The value rounded to that many decimals (0 to 15), halves to even.
double RoundToEven(double value, int decimals = 0);

/// The shortest decimal form that reads back as the value, without an exponent: "1.5", "12", "0.25".
std::string ToDecimal(double value);
std::string ToDecimal(float value);

/// A text or a number that fills a placeholder of `Format`.
struct FormatArgument
{
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : Value(std::string_view(text)) {}
    FormatArgument(std::integral auto number) : Value(std::to_string(number)) {}
    FormatArgument(std::floating_point auto number) : Value(ToDecimal(number)) {}

    std::string Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern from a template or the game data: "{0}" is the first argument, "{{" and "}}" are braces. Arguments
/// are never interpreted. Throws on any other brace and on a placeholder without an argument.
std::string Format(std::string_view pattern, const auto&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// The text with every `from` replaced.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The text without the Unicode white space at its ends.
std::string Trim(std::string_view text);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

/// A decimal integer, which may have a sign and white space around it; nothing for any other text or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// The number of characters.
int Length(std::string_view text);
/// The length as the server measures it: a character beyond U+FFFF counts twice.
int Utf16Length(std::string_view text);
/// Up to `count` characters from the character at `start`.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);
std::string WithoutLastCharacter(std::string_view text);

}
