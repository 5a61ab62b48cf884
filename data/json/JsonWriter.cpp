/*
 * Appends one JSON token after another to a single string and tells from its last character
 * whether a comma is due, so no nesting needs to be tracked.
 */
#include "data/json/JsonWriter.h"

#include "data/core/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Vantrel::Data::Json
{

void Writer::Null()
{
    Append("null");
}

void Writer::Bool(bool value)
{
    Append(value ? "true" : "false");
}

void Writer::Integer(std::int64_t value)
{
    Append(std::to_string(value));
}

void Writer::Real(double value)
{
    if (!std::isfinite(value))
        throw Error("JSON cannot hold a number that is not finite");
    Append(nlohmann::json(value).dump());
}

void Writer::String(std::string_view value)
{
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Writer::Key(std::string_view key)
{
    String(key);
    text += ':';
}

void Writer::Open(char bracket)
{
    Append({&bracket, 1});
}

void Writer::Close(char bracket)
{
    text += bracket;
}

void Writer::Append(std::string_view token)
{
    // After "[1" an opening brace gives "[1,{", but after "{" or a key's colon no comma is added;
    // strings end in a quote, so their content cannot mislead this.
    if (!text.empty() && text.back() != '[' && text.back() != '{' && text.back() != ':')
        text += ',';
    text += token;
}

}
