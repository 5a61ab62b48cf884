#pragma once

#include "engine/core/Error.h"

#include <sodium.h>

#include <string>
#include <string_view>

/// What the sources of this folder share in their use of libsodium.
namespace Vantrel::Engine::Sodium
{

/// Comes before any other call of the library.
inline void Initialize()
{
    if (sodium_init() < 0)
        throw Error("libsodium cannot be initialised");
}

inline const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

}
