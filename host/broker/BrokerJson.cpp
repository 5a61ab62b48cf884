#include "host/broker/BrokerJson.h"

#include "engine/core/Error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Vantrel::BrokerJson
{

namespace
{

using Json = nlohmann::json;

template <class Value>
concept List = std::same_as<Value, std::vector<typename Value::value_type>>;

template <class Value>
concept Optional = std::same_as<Value, std::optional<typename Value::value_type>>;

void Expect(bool holds, std::string_view key, std::string_view what)
{
    if (!holds)
        throw Engine::Error(fmt::format("In the broker's JSON, {} is not {}", key, what));
}

bool IsInt(const Json& json)
{
    using Limits = std::numeric_limits<int>;
    return json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max();
}

/// Moves the strings out of `json`: one may be a whole file.
template <class Value>
void Take(Json& json, std::string_view key, Value& value)
{
    if constexpr (std::same_as<Value, std::string>)
    {
        Expect(json.is_string(), key, "a string");
        value = std::move(json.get_ref<std::string&>());
    }
    else if constexpr (std::same_as<Value, bool>)
    {
        Expect(json.is_boolean(), key, "true or false");
        value = json.get<bool>();
    }
    else if constexpr (std::same_as<Value, int>)
    {
        Expect(IsInt(json), key, "a 32-bit integer");
        value = json.get<int>();
    }
    else if constexpr (Optional<Value>)
        Take(json, key, value.emplace());
    else if constexpr (List<Value>)
    {
        Expect(json.is_array(), key, "a list");
        for (Json& element : json)
            if (!element.is_null())
                Take(element, key, value.emplace_back());
    }
    else
    {
        Expect(json.is_object(), key, "an object");
        Value::Fields(value, [&](const char* name, auto& field) {
            if (const auto member = json.find(name); member != json.end() && !member->is_null())
                Take(*member, name, field);
        });
    }
}

template <class Value>
nlohmann::ordered_json Make(const Value& value)
{
    auto json = List<Value> ? nlohmann::ordered_json::array() : nlohmann::ordered_json();
    if constexpr (Optional<Value>)
        json = value ? Make(*value) : json;
    else if constexpr (List<Value>)
        std::ranges::transform(value, std::back_inserter(json), Make<typename Value::value_type>);
    else if constexpr (std::is_aggregate_v<Value>)
        Value::Fields(value, [&](const char* name, const auto& field) { json[name] = Make(field); });
    else
        json = value;
    return json;
}

}

template <class Record>
Record Parse(std::string_view text)
{
    // A parsed value takes some fifty times the memory of its shortest text.
    constexpr int MaxValues = 1'000'000;
    const auto startsValue = [](char c) { return c == '[' || c == '{' || c == ','; };
    Expect(std::ranges::count_if(text, startsValue) <= MaxValues, "the text", "of a sensible size");

    Json json = Json::parse(text, nullptr, false);
    // Some other object would read as "nothing to download", and old files would pass for new ones.
    if constexpr (std::same_as<Record, AssetResponse>)
        Expect(json.contains("Length") || json.contains("Assets"), "the text", "asset information");
    Record record;
    Take(json, "the text", record);
    return record;
}

bool IsCutOff(std::string_view text)
{
    constexpr std::string_view ByteOrderMarkAndBlanks = "\xEF\xBB\xBF \t\r\n";
    std::int64_t depth = 0;
    bool isInString = false;
    for (std::size_t i = text.find_first_not_of(ByteOrderMarkAndBlanks); i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"')
            isInString = !isInString;
        else if (isInString && c == '\\')
            ++i;
        else if (!isInString)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth <= 0)
            return false;
    }
    return true;
}

template <class Record>
std::string Write(const Record& record)
{
    return Make(record).dump();
}

template GameInfo Parse(std::string_view);
template AssetResponse Parse(std::string_view);
template std::vector<AssetItem> Parse(std::string_view);
template std::vector<AssetValue> Parse(std::string_view);

template std::string Write(const GameInfo&);
template std::string Write(const AssetResponse&);
template std::string Write(const std::vector<AssetItem>&);
template std::string Write(const std::vector<AssetValue>&);

}
