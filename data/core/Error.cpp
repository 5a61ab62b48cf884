/*
 * Appends the place to the message, as in "Missing key at Some.cpp:12".
 */
#include "data/core/Error.h"

#include <fmt/core.h>

namespace Vantrel::Data
{

Error::Error(std::string_view message, std::source_location place)
    : std::runtime_error(fmt::format("{} at {}:{}", message, place.file_name(), place.line()))
{}

}
