/*
 * Walks JSON text as a stream of parser events, building no tree. A value takes one path: the slot
 * of the innermost open container picks the child's slot, and that slot takes the token. The stack
 * of open containers holds these owners and also supplies the path quoted in errors. A fault
 * leaves by exception, and values taken before it have already reached their targets.
 */
#include "data/json/JsonReader.h"

#include "data/core/Error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Vantrel::Data::Json
{

namespace
{

// Counts containers open at once: the 64th is read, the 65th refused.
constexpr std::size_t MaxDepth = 64;

/// Receives the parser's events and hands each value to its slot.
class Reader final : public nlohmann::json::json_sax_t
{
public:
    explicit Reader(const Slot& root) : root(root) {}

    bool null() override { return Take(nullptr); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return Take(value); }
    bool number_float(double value, const std::string&) override { return Take(value); }
    bool string(std::string& value) override { return Take(std::string_view(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(ObjectStart{}); }
    bool start_array(std::size_t) override { return Open(ArrayStart{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override
    {
        // The parser reports integers without a minus sign here; one above the signed 64-bit
        // maximum, such as 9223372036854775808, goes on as a double.
        if (std::in_range<std::int64_t>(value))
            return Take(static_cast<std::int64_t>(value));
        return Take(static_cast<double>(value));
    }

    bool key(std::string& value) override
    {
        lastKey.swap(value);
        return true;
    }

    // The parser's own message is dropped, because it quotes the text.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw Error(fmt::format("Malformed JSON at byte {}, near {}", position, GetPath()));
    }

private:
    struct Level
    {
        Slot Owner;
        std::size_t Count = 0;
        std::string_view ChildName;
    };

    bool Take(const Token& token)
    {
        Place(token);
        return true;
    }

    bool Open(const Token& token)
    {
        if (open.size() == MaxDepth)
            Refuse("is nested too deeply");
        // Placed before the push, because the parent must still be the last open level.
        const Slot slot = Place(token);
        open.push_back({slot});
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    Slot Place(const Token& token)
    {
        const bool isNull = std::holds_alternative<std::nullptr_t>(token);
        if (open.empty() && isNull)
            Refuse("is null");

        const Slot slot = open.empty() ? root : Enter(open.back(), isNull);
        const Fit fit = slot.Take ? slot.Take(slot.Target, token) : Fit::Taken;
        if (fit != Fit::Taken)
            Refuse(fit == Fit::WrongKind ? "is of the wrong kind" : "is out of range");
        return slot;
    }

    Slot Enter(Level& level, bool isNull) const
    {
        ++level.Count;
        // An array element carries the key met last, so in {"a":[1,2]} both numbers get "a"; the
        // owner of a list must not rely on it.
        const Child child{lastKey, isNull};
        // An owner without Enter gives an empty slot, which hands out empty slots in turn, so a
        // whole unknown subtree is skipped.
        const Slot slot = level.Owner.Enter ? level.Owner.Enter(level.Owner.Target, child) : Slot{};
        level.ChildName = slot.Name;
        return slot;
    }

    [[noreturn]] void Refuse(std::string_view fault) const
    {
        throw Error(fmt::format("The JSON value at {} {}", GetPath(), fault));
    }

    /// Such as "$.Levels[3].UpgradeExp": the value met last.
    std::string GetPath() const
    {
        std::string path = "$";
        // For "$.Levels[3].UpgradeExp" the levels hold the name Levels, then no name and a Count
        // of 4, then the name UpgradeExp.
        for (const Level& level : open)
            if (!level.ChildName.empty())
                path += fmt::format(".{}", level.ChildName);
            else if (level.Count > 0)
                path += fmt::format("[{}]", level.Count - 1);
        return path;
    }

    Slot root;
    std::vector<Level> open;
    std::string lastKey;
};

}

void Read(std::string_view text, const Slot& root)
{
    Reader reader(root);
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
}

}
