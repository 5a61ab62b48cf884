/*
 * Reads the operator's JSON file and hands each member to a setter found by the setting's name.
 * The setter checks the value's type and form before it assigns it. Whatever goes wrong leaves
 * Load as one invalid_argument that names the file and, once the members are being applied, the
 * key. Members take effect one by one, so those applied before a faulty one stay set.
 */
#include "host/Settings.h"

#include "host/Config.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>

namespace Vantrel::Settings
{

namespace
{

using Json = nlohmann::json;

// The message is the end of a sentence that Load begins, as in: settings.json: "IsDevelopment"
// must be true or false.
void Expect(bool holds, std::string_view what)
{
    if (!holds)
        throw std::invalid_argument(fmt::format("must be {}", what));
}

bool Flag(const Json& value)
{
    Expect(value.is_boolean(), "true or false");
    return value;
}

std::string Text(const Json& value)
{
    Expect(value.is_string(), "a string");
    return value;
}

std::string Address(const Json& value)
{
    return ParseBrokerAddress(Text(value));
}

// Takes a string, not a number, so that leading zeros survive.
std::string SixDigits(const Json& value)
{
    std::string text = Text(value);
    Expect(text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos, "six digits");
    return text;
}

std::array<std::string, 3> ThreeTexts(const Json& value)
{
    Expect(value.is_array() && value.size() == 3 && std::ranges::all_of(value, &Json::is_string),
           "a list of three strings");
    return value;
}

// The setter keeps a reference, so `setting` has to outlive it, as the variables of Config do.
// `read` runs before the assignment, and when it throws, the old value stays.
template <class Value>
std::function<void(const Json&)> Set(Value& setting, Value (*read)(const Json&))
{
    return [&setting, read](const Json& value) { setting = read(value); };
}

void Apply(const std::string& key, const Json& value)
{
    static const std::map<std::string, std::function<void(const Json&)>> setters = {
        {"BrokerServerAddress", Set(Config::BrokerServerAddress, Address)},
        {"BrokerServerAddressTest", Set(Config::BrokerServerAddressTest, Address)},
        {"IsInterpreted", Set(Config::IsInterpreted, Flag)},
        {"IsDevelopment", Set(Config::IsDevelopment, Flag)},
        {"SupportContact", Set(Config::SupportContact, Text)},
        {"SupportGroups", Set(Config::SupportGroups, ThreeTexts)},
        {"StoreProductId", Set(Config::StoreProductId, Text)},
        {"ToBidUserId", Set(Config::ToBidUserId, Text)},
        {"ResetPassword", Set(Config::ResetPassword, SixDigits)},
    };
    const auto setter = setters.find(key);
    if (setter != setters.end())
        return setter->second(value);

    std::string known;
    for (const auto& entry : setters)
        known += ' ' + entry.first;
    throw std::invalid_argument("is not a setting; the settings are:" + known);
}

}

void Load(const std::filesystem::path& file)
{
    // Stays empty until the first key, so a file that can't be opened or parsed is reported
    // without one.
    std::string culprit;
    try
    {
        std::ifstream stream(file);
        // On some platforms a stream opens a directory without complaint, hence the second test.
        Expect(stream && !is_directory(file), "a readable file");
        const Json settings = Json::parse(stream);
        Expect(settings.is_object(), "a JSON object");
        for (const auto& [key, value] : settings.items())
        {
            culprit = fmt::format("\"{}\" ", key);
            Apply(key, value);
        }
    }
    catch (const std::exception& error)
    {
        throw std::invalid_argument(fmt::format("{}: {}{}", file.string(), culprit, error.what()));
    }
}

std::string ParseBrokerAddress(std::string address)
{
    while (address.ends_with('/'))
        address.pop_back();
    // A query or fragment is refused because the paths are appended behind the address.
    Expect((address.starts_with("http://") || address.starts_with("https://")) &&
               address.find_first_of(" ?#") == std::string::npos,
           "an address such as http://127.0.0.1:12120");
    return address;
}

}
