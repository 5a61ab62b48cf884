#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantrel::Data::Json
{

/// Builds compact JSON text and places its commas.
class Writer
{
public:
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// Throws for a value that is not finite, which JSON cannot hold.
    void Real(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    void String(std::string_view value);
    void Key(std::string_view key);
    void Open(char bracket);
    void Close(char bracket);

    std::string Finish() && { return std::move(text); }

private:
    void Append(std::string_view token);

    std::string text;
};

}
