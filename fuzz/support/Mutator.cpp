/*
 * Picks a random piece of an input and changes it according to what its bytes look like. JSON gets
 * whole values replaced, copied or removed; other bytes are treated as a message, where a varint
 * or a text with its length in front is exchanged. A small share, and every piece without bytes,
 * goes to libFuzzer's own mutation. All choices come from one seeded generator, so the same seed,
 * words and input take the same path up to what libFuzzer does itself.
 */
#include "fuzz/support/Mutator.h"

#include <algorithm>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Vantrel::Fuzz
{

namespace
{

constexpr std::int64_t Edges[] = {-1,        100,           101,       1000,          1001,      20000,     46341,
                                  1'000'000, INT32_MAX - 1, INT32_MAX, INT32_MIN + 1, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr const char* Fractions[] = {"0.5", "-0.0", "1e-320", "1e19", "3.5e38", "1.7e308", "-1.7e308"};
constexpr const char* Blanks[] = {"null", "[]", "{}", "[{}]", "[[]]", "[null]", "\"\"", "true", "false"};

// The minus sign counts as a digit, so that a negative number is found and replaced as a whole.
constexpr char Digits[] = "-0123456789";
// Keeps inputs from growing without end: at this size Mutate copies no further piece, and Cross
// removes one before it may insert another.
constexpr std::size_t MostPieces = 8;

bool IsJson(std::string_view text)
{
    return text.starts_with('{') || text.starts_with('[');
}

// Writes seven bits per byte, the lowest first, with the high bit set on all but the last: 300
// becomes AC 02. A negative number, cast to unsigned, takes ten bytes.
std::string ToVarint(std::uint64_t value)
{
    std::string bytes;
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

/// Where the JSON value that begins at `start` ends.
std::size_t FindEnd(std::string_view json, std::size_t start)
{
    // Stops at the first comma or closing bracket that is not inside the value: in
    // {"a":[1,2],"b":3} the value that starts at 5 ends at 10. Brackets and commas within quotes
    // don't count, and a value that is never closed runs to the end of the text.
    int depth = 0;
    bool isText = false;
    for (std::size_t at = start; at < json.size(); ++at)
    {
        const char c = json[at];
        isText ^= c == '"';
        if (isText)
            continue;
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth < 0 || (depth == 0 && c == ','))
            return at;
    }
    return json.size();
}

/// With its quotes and the colon.
std::string GetKeyBefore(std::string_view json, std::size_t colon)
{
    // `colon - 2` steps over the key's closing quote. When there is no quote, or the subtraction
    // wraps, the minimum leaves the colon alone as the key.
    const std::size_t start = std::min(colon, json.rfind('"', colon - 2));
    return std::string(json.substr(start, colon + 1 - start));
}

void ReplaceEverywhere(std::string& json, const std::string& key, const std::string& value)
{
    // Gives all members of that name the same value, so that numbers which have to agree still do.
    // The search resumes at the new value, so a value that contained the key would keep the loop
    // going.
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at))
    {
        at += key.size();
        json.replace(at, FindEnd(json, at) - at, value);
    }
}

}

void Mutator::Mutate(Input& input)
{
    // Below takes a remainder by its bound, so the list must hold a piece before one is picked.
    if (input.empty())
        input.emplace_back();
    for (std::size_t changes = Below(4) == 0 ? 4 : 1; changes > 0; --changes)
    {
        const auto piece = input.begin() + static_cast<std::ptrdiff_t>(Below(input.size()));
        const bool isJson = IsJson(piece->Bytes);
        // Out of 40 rolls, 0 removes a piece and 1 copies one. JSON then goes to ChangeJson for 37
        // of them; other bytes go blind for 10, to ChangeText for 12 and to ChangeVarint for 16.
        // Where removing or copying isn't possible, the roll falls through to a blind change.
        // Empty bytes must go there too, as the other changes draw a position within them.
        const std::size_t roll = Below(40);
        if (roll == 0 && input.size() > 1)
            input.erase(piece);
        else if (roll == 1 && input.size() < MostPieces)
            input.push_back(Piece(*piece));
        else if (roll < (isJson ? 3 : 12) || piece->Bytes.empty())
            ChangeBlindly(piece->Bytes);
        else if (isJson)
            ChangeJson(piece->Bytes);
        else if (roll < 24)
            ChangeText(piece->Bytes);
        else
            ChangeVarint(piece->Bytes);
    }
}

void Mutator::Cross(Input& input, const Input& other)
{
    if (input.size() >= MostPieces)
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size())));
    // The bound is one above the size, so that the piece can also land at the end.
    if (!other.empty() && Below(4) == 0)
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)), Pick(other));
    Mutate(input);
}

std::int64_t Mutator::MakeInteger()
{
    // These two overflow whatever is done with them.
    if (Below(3) == 0)
        return Below(3) == 0 ? INT32_MIN : INT32_MAX;
    // Of the remaining draws a third are edge values. The others are mostly below 13, to hit small
    // ids and counts, and at times below 1100.
    return Below(3) == 0 ? Pick(Edges) : static_cast<std::int64_t>(Below(Below(4) == 0 ? 1100 : 13));
}

std::string Mutator::MakeJsonNumber()
{
    return Below(10) == 0 ? Pick(Fractions) : std::to_string(MakeInteger());
}

std::string Mutator::MakeJsonValue()
{
    const std::size_t roll = Below(3);
    return roll == 0 ? MakeJsonNumber() : roll == 1 ? Pick(Blanks) : '"' + Pick(words) + '"';
}

void Mutator::ChangeJson(std::string& json)
{
    // Half of the changes go by key, or the keys of the long lists would get nearly all of them.
    const std::size_t anywhere = Below(json.size());
    std::size_t from = std::string::npos;
    // Many words don't occur in a given text, hence up to 30 tries. The search begins at a random
    // place and then again at the front, so that later members of the same name get their turn.
    // Without a hit, the random place itself is used.
    for (int tries = Below(2) == 0 ? 30 : 0; tries > 0 && from == std::string::npos; --tries)
    {
        const std::string key = '"' + Pick(words) + "\":";
        from = json.find(key, anywhere);
        if (from == std::string::npos)
            from = json.find(key);
    }
    const std::size_t mark = json.find_first_of(":[,", from == std::string::npos ? anywhere : from);
    if (mark == std::string::npos || mark + 1 == json.size())
        return;

    const std::size_t start = mark + 1;
    const std::size_t size = FindEnd(json, start) - start;
    const std::string value = json.substr(start, size);
    // Behind a comma, FindEnd runs over a whole member such as "b":3, while in a list it covers
    // one element. The key inside tells them apart.
    const bool isMember = json[mark] == ',' && value.starts_with('"') && value.find("\":") != std::string::npos;
    const bool isNumber = value.find_first_of(Digits) == 0;
    // The comma goes with its element, which keeps the rest well formed: [1,2,3] becomes [1,3].
    if (json[mark] == ',' && Below(4) == 0)
        json.erase(mark, size + 1);
    else if (isMember)
        json.insert(start, '"' + Pick(words) + "\":" + MakeJsonValue() + ',');
    else if (json[mark] != ':' && Below(3) == 0)
        for (std::size_t copies = Below(4) == 0 ? 20 : 1; copies > 0; --copies)
            json.insert(start, value + ',');
    else if (isNumber && json[mark] == ':' && Below(3) == 0)
        ReplaceEverywhere(json, GetKeyBefore(json, mark), MakeJsonNumber());
    else if (isNumber)
        json.replace(start, size, MakeJsonNumber());
    else if (value.starts_with('"'))
        json.replace(start, size, '"' + Pick(words) + '"');
    else
        json.replace(start, size, Pick(Blanks));
}

// Steps back from a random place to just behind a byte of at most 15, taken for a tag, and
// replaces the varint there. In 08 AC 02 behind the first three bytes, a start on 02 moves back to
// AC, and both bytes are replaced. With three bytes or fewer, the number is appended.
void Mutator::ChangeVarint(std::string& bytes)
{
    // Behind its type a message is mostly tags, which are small, each followed by a varint.
    std::size_t start = std::min(bytes.size(), 3 + Below(bytes.size()));
    while (start > 3 && static_cast<std::uint8_t>(bytes[start - 1]) > 15)
        --start;
    std::size_t end = start;
    while (end < bytes.size() && (bytes[end++] & 0x80) != 0)
        ;

    bytes.replace(start, end - start, ToVarint(static_cast<std::uint64_t>(MakeInteger())));
}

void Mutator::ChangeText(std::string& bytes)
{
    // A text is a run without control characters that follows its own length.
    const auto isControl = [](char c) { return static_cast<std::uint8_t>(c) < ' '; };
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(Below(bytes.size()));
    const auto end = static_cast<std::size_t>(std::find_if(from, bytes.end(), isControl) - bytes.begin());
    // Tries ever longer texts that finish at `end` until the bytes in front spell their length: in
    // 08 03 a b c the text abc matches the 03. The length is written anew with the text, since it
    // may change its value and its own size.
    for (std::size_t start = end; start-- > 2 && !isControl(bytes[start]);)
    {
        const std::string length = ToVarint(end - start);
        if (!std::string_view(bytes).substr(0, start).ends_with(length))
            continue;
        std::string text = bytes.substr(start, end - start);
        const std::size_t number = text.find_first_of(Digits, Below(text.size()));
        if (IsJson(text))
            ChangeJson(text);
        else if (number != std::string::npos && Below(4) != 0)
            text.replace(number, text.find_first_not_of(Digits, number) - number, std::to_string(MakeInteger()));
        else
            text.replace(Below(text.size()), Below(4), Pick(words));
        bytes.replace(start - length.size(), length.size() + end - start, ToVarint(text.size()) + text);
        return;
    }
    ChangeVarint(bytes);
}

void Mutator::ChangeBlindly(std::string& bytes)
{
    const std::size_t size = bytes.size();
    // Gives libFuzzer 1 to 64 spare bytes to grow into; the second resize cuts the text to the
    // size that it reports.
    bytes.resize(size + 1 + Below(64));
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

}
