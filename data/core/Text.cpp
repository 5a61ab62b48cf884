/*
 * Handles UTF-8 text: counting, cutting, trimming, splitting, parsing integers, writing numbers
 * and filling patterns. The functions that count or test characters walk a view with
 * `TakeCharacter`, which shortens it from the front, so their cost grows with the length of the
 * text. `Trim` prepares the input of `ParseInteger` and decides `IsBlank`, `Split` and `Join` make
 * up `Replace`, and `ParseDigits` reads both integers and placeholder indexes.
 */
#include "data/core/Text.h"

#include "data/core/Error.h"

#include <fmt/core.h>
#include <utf8/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Vantrel::Data
{

namespace
{

/// Removes the first character of a text that is not empty, and gives it.
char32_t TakeCharacter(std::string_view& text)
{
    // `validate_next` moves `next` past the character only when it succeeds. On failure a single
    // byte is dropped, so a caller's loop still ends: the cut-off sequence E4 B8 comes out as two
    // characters.
    const char* next = text.data();
    std::uint32_t character = 0;
    if (utf8::internal::validate_next(next, text.data() + text.size(), character) != utf8::internal::UTF8_OK)
    {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return character;
}

// A count of zero or less skips nothing, and one beyond the end gives an empty view. `Substring`
// relies on both.
std::string_view SkipCharacters(std::string_view text, int count)
{
    for (; count > 0 && !text.empty(); --count)
        TakeCharacter(text);
    return text;
}

bool IsWhiteSpace(char32_t character)
{
    constexpr std::u32string_view Singles = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= U'\u2000' && character <= U'\u200A') ||
           Singles.find(character) != std::u32string_view::npos;
}

template <std::integral T>
std::optional<T> ParseDigits(std::string_view text)
{
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // `from_chars` takes no leading white space or plus sign and stops at the first character that
    // does not fit. Without the test of `stop`, "12a" would pass as 12.
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text)
{
    std::string digits = Trim(text);
    // `from_chars` rejects a plus, so one is removed here. "+-5" keeps its plus and therefore
    // fails instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);
    return ParseDigits<T>(digits);
}

template <std::floating_point T>
std::string ToShortestFixed(T value)
{
    // Negative zero equals 0 as well, so it gives "0" where `to_chars` would write "-0".
    if (value == 0)
        return "0";
    // The smallest double has 324 decimals.
    std::array<char, 344> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

}

double RoundToEven(double value, int decimals)
{
    // From here on a double has no fraction, and scaling it could overflow.
    if (std::abs(value) >= 1e16)
        return value;
    // With 2 decimals 0.125 becomes 12.5, then 12, then 0.12, as `nearbyint` takes halves to the
    // even neighbour in the default rounding mode.
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    return std::nearbyint(value * scale) / scale;
}

std::string ToDecimal(double value)
{
    return ToShortestFixed(value);
}

std::string ToDecimal(float value)
{
    return ToShortestFixed(value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        // For a doubled brace, `at++` adds the first one and the loop's own step passes the
        // second.
        const std::string_view rest = pattern.substr(at);
        if (rest[0] != '{' && rest[0] != '}')
            text += rest[0];
        else if (rest.starts_with("{{") || rest.starts_with("}}"))
            text += pattern[at++];
        else
        {
            // `close` counts from the opening brace: in "{0}" it is 2, and the one character
            // between is the index. "{}" has no digits there, so it throws, as a lone "}" does.
            const std::size_t close = rest.find('}');
            const bool isPlaceholder = rest[0] == '{' && close != std::string_view::npos;
            const auto index = isPlaceholder ? ParseDigits<std::size_t>(rest.substr(1, close - 1)) : std::nullopt;
            if (!index || *index >= arguments.size())
                throw Error(fmt::format("Bad format \"{}\" for {} arguments", pattern, arguments.size()));
            text += std::data(arguments)[*index].Value;
            // Lands on the closing brace, which the loop then steps past.
            at += close;
        }
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at the front without end, so it skips the loop and the
    // text stays one piece. An empty text also gives one piece, an empty one.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;)
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    // Empty before the first piece and the separator from then on, so the result never starts with
    // a separator it did not need.
    std::string_view before;
    for (const std::string& piece : pieces)
        text.append(std::exchange(before, separator)).append(piece);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // The inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    // `begin` is set once, at the first character that is not white space, while `end` moves
    // behind each such character. White space between them therefore stays: " a b " gives "a b".
    while (!text.empty())
    {
        const char* start = text.data();
        if (IsWhiteSpace(TakeCharacter(text)))
            continue;
        begin = begin ? begin : start;
        end = text.data();
    }
    return begin ? std::string(begin, end) : std::string();
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

int Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

int Utf16Length(std::string_view text)
{
    int length = 0;
    while (!text.empty())
        length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    return length;
}

std::string Substring(std::string_view text, int start, int count)
{
    // For "abcd" with start 1 and count 2, the first skip leaves "bcd" and the second finds "d"
    // left over; cutting off its size gives "bc".
    text = SkipCharacters(text, start);
    text.remove_suffix(SkipCharacters(text, count).size());
    return std::string(text);
}

std::string WithoutLastCharacter(std::string_view text)
{
    // An empty text makes the count -1, which skips nothing, so the result is empty too.
    return Substring(text, 0, Length(text) - 1);
}

}
