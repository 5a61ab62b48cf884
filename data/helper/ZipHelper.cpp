/*
 * Compresses and unpacks gzip in memory with zlib. Both directions set up a stream over the input,
 * then call `Pump` until the status is no longer `Z_OK`; only `Z_STREAM_END` counts as success. A
 * failed initialisation skips the loop and ends in the same throw, and the guard frees zlib's
 * state on each way out.
 */
#include "data/helper/ZipHelper.h"

#include "data/core/Error.h"

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <utility>

namespace Vantrel::Data::ZipHelper
{

namespace
{

// In zlib, adding 16 to the window bits selects the gzip wrapper instead of the zlib one.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr int MemoryLevel = 8;
constexpr std::size_t BlockSize = std::size_t{32} << 10;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at the bytes, which must outlive it. The fields not named are zero, which
// makes zlib use its default allocators. Initialise it only once it is in its final place, as
// zlib's state keeps a pointer back to it.
z_stream StreamOver(std::string_view bytes)
{
    if (!std::in_range<uInt>(bytes.size()))
        throw Error("Too many bytes for gzip");
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

/// Runs `step` (`inflate` or `deflate`) for one block of output and appends that to `output`.
int Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output)
{
    std::array<char, BlockSize> block;
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = BlockSize;
    const int status = step(&stream, flush);
    output.append(block.data(), BlockSize - stream.avail_out);
    // The block ends with this call, so the stream must not keep pointing at it.
    stream.next_out = nullptr;
    return status;
}

}

std::string Compress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamGuard guard(&stream, deflateEnd);

    std::string packed;
    // With `Z_FINISH`, `deflate` gives `Z_OK` while output is still waiting for room and
    // `Z_STREAM_END` once all is written.
    while (status == Z_OK)
        status = Pump(stream, deflate, Z_FINISH, packed);
    if (status != Z_STREAM_END)
        throw Error("Gzip compression failed");
    return packed;
}

std::string Decompress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    int status = inflateInit2(&stream, GzipWindowBits);
    const StreamGuard guard(&stream, inflateEnd);

    std::string unpacked;
    while (status == Z_OK)
    {
        status = Pump(stream, inflate, Z_NO_FLUSH, unpacked);
        // Checked after each block, so the output passes the limit by at most 32 KiB before the
        // throw.
        if (unpacked.size() > MaxUnpackedSize)
            throw Error(fmt::format("Gzip data unpacks to more than {} MiB", MaxUnpackedSize >> 20));
        // One member may follow another; any other trailing bytes are padding.
        if (status == Z_STREAM_END && bytes.substr(bytes.size() - stream.avail_in).starts_with("\x1F\x8B"))
            status = inflateReset(&stream);
    }
    // Input that is empty or cut short ends here as well: `inflate` can make no progress and gives
    // `Z_BUF_ERROR`, usually without a message.
    if (status != Z_STREAM_END)
        throw Error(fmt::format("Bad gzip data at byte {}: {}", bytes.size() - stream.avail_in,
                                stream.msg ? stream.msg : "it ends early"));
    return unpacked;
}

}
