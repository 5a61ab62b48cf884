#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Gzip, over strings of bytes.
namespace Vantrel::Data::ZipHelper
{

constexpr std::size_t MaxUnpackedSize = std::size_t{64} << 20;

std::string Compress(std::string_view bytes);

/// Throws when the bytes are not whole, undamaged gzip, or unpack to more than `MaxUnpackedSize`.
std::string Decompress(std::string_view bytes);

}
