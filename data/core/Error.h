#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace Vantrel::Data
{

/// A failure of the client logic: bad input, or a row, item, field or player that a step needs and does not find.
/// `what()` is the message followed by the place of the throw.
class Error : public std::runtime_error
{
public:
    explicit Error(std::string_view message, std::source_location place = std::source_location::current());
};

}
