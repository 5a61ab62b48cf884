#pragma once

#include <cstddef>

/// What the server must hold the same values of.
namespace Vantrel::Data::ServerConstants
{

/// The character that a packed text carries inside its Base64, and where.
inline constexpr char PackingFiller = 'V';
inline constexpr std::size_t PackingFillerIndex = 16;

}
