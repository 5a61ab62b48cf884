/*
 * Packs text into a compact printable form and back. `EncryptString` compresses, encodes as Base64
 * and inserts one filler character; `DecryptString` undoes these steps in reverse order. Both take
 * the filler's place from `ServerConstants`, so texts packed with one index cannot be unpacked
 * with another.
 */
#include "data/helper/Packing.h"

#include "data/core/Error.h"
#include "data/core/ServerConstants.h"
#include "data/helper/ZipHelper.h"

#include <fmt/core.h>
#include <sodium/utils.h>

#include <algorithm>

namespace Vantrel::Data::Helper
{

namespace
{

constexpr int Alphabet = sodium_base64_VARIANT_ORIGINAL;
constexpr char WhiteSpace[] = " \t\r\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string ToBase64(std::string_view bytes)
{
    // The encoded length includes a terminating zero, which libsodium writes and `pop_back`
    // removes below.
    std::string text(sodium_base64_encoded_len(bytes.size(), Alphabet), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      Alphabet);
    text.pop_back();
    return text;
}

std::string FromBase64(std::string_view text)
{
    // Base64 makes four characters of three bytes, so the text's own length is always room enough;
    // `resize` then cuts to the real size.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    const char* end = text.data();
    const int status = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), WhiteSpace, &size, &end, Alphabet);
    // Given an end pointer, libsodium can report success after stopping at a foreign character.
    // Comparing `end` with the end of the text catches that.
    if (status != 0 || end != text.data() + text.size())
        throw Error(fmt::format("Bad Base64 at character {}", end - text.data()));
    bytes.resize(size);
    return bytes;
}

}

std::string EncryptString(std::string_view json)
{
    std::string text = ToBase64(ZipHelper::Compress(json));
    text.insert(ServerConstants::PackingFillerIndex, 1, ServerConstants::PackingFiller);
    return text;
}

std::string DecryptString(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // The filler's index counts from the first Base64 character, so whatever precedes it must go
    // first. For a text of white space alone the search gives `npos`, and `min` turns that into
    // the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    if (text.size() <= ServerConstants::PackingFillerIndex)
        throw Error("The packed text is too short");

    std::string base64(text);
    base64.erase(ServerConstants::PackingFillerIndex, 1);
    return ZipHelper::Decompress(FromBase64(base64));
}

}
