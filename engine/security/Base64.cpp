/*
 * Converts between raw bytes and padded Base64 text with libsodium, sizing each buffer first and
 * trimming it afterwards.
 */
#include "engine/security/Base64.h"

#include "engine/security/Sodium.h"

namespace Vantrel::Engine::Base64
{

std::string Encode(std::string_view bytes)
{
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), Sodium::In(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The library counts its terminating zero.
    text.pop_back();
    return text;
}

std::string Decode(std::string_view text)
{
    // Four characters hold at most three bytes, so this is an upper bound: "TWE=" reserves 3 and
    // yields 2.
    std::string bytes(text.size() / 4 * 3, '\0');
    std::size_t size = 0;
    if (sodium_base642bin(Sodium::Out(bytes), bytes.size(), text.data(), text.size(), " \t\r\n", &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        throw Error("Invalid Base64");
    bytes.resize(size);
    return bytes;
}

}
