#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

/// A failure of the platform layer or the host. `what()` is the message followed by the place of the throw, which is
/// all the stack trace that a log line gets.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string& message, std::source_location place = std::source_location::current())
        : std::runtime_error(message + " at " + place.file_name() + ':' + std::to_string(place.line()))
    {}
};

}
