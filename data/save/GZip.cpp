/*
 * Compresses and inflates whole buffers in memory with zlib. Compress finishes in a single deflate
 * call into a buffer sized up front; Decompress cannot rely on a stated size, so it grows its
 * output chunk by chunk and stops once the cap is passed. When zlib reports an error, both end the
 * stream before throwing SerializationError.
 */
#include "data/save/GZip.h"

#include "data/save/SerializationError.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// windowBits 15 plus 16 selects the gzip wrapper instead of zlib's own.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;

} // namespace

std::vector<uint8_t> GZip::Compress(std::span<const uint8_t> data) {
    if (data.size() > std::numeric_limits<uInt>::max()) {
        throw SerializationError("payload too large to compress");
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw SerializationError("could not start gzip");
    }
    // deflateBound gives the worst case for this stream, so one Z_FINISH call has room to reach
    // Z_STREAM_END; any other result is treated as failure.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&stream, Z_FINISH);
    std::size_t produced = out.size() - stream.avail_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        throw SerializationError("gzip failed");
    }
    out.resize(produced);
    return out;
}

std::vector<uint8_t> GZip::Decompress(std::span<const uint8_t> data, std::size_t maxSize) {
    if (data.size() > std::numeric_limits<uInt>::max()) {
        throw SerializationError("payload too large to decompress");
    }
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        throw SerializationError("could not start gunzip");
    }
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<uint8_t> out;
    // The trailer's size field (mod 2^32) sizes the buffer once instead of doubling it; being
    // untrusted, it only reserves, and never beyond the cap.
    if (data.size() >= 18) {
        std::size_t stated = static_cast<std::size_t>(data[data.size() - 4]) |
                             static_cast<std::size_t>(data[data.size() - 3]) << 8 |
                             static_cast<std::size_t>(data[data.size() - 2]) << 16 |
                             static_cast<std::size_t>(data[data.size() - 1]) << 24;
        out.reserve(std::min(stated, maxSize) + 1);
    }
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // One byte past the cap is room enough to notice that the cap was passed.
        std::size_t room = std::min(CHUNK, maxSize + 1 - out.size());
        std::size_t before = out.size();
        out.resize(before + room);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(room);
        rc = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - stream.avail_out);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            // There was output room, so Z_BUF_ERROR means the input ran out before the stream
            // ended; empty input ends up here too.
            throw SerializationError(rc == Z_BUF_ERROR ? "gzip data truncated" : "gzip data damaged");
        }
        if (out.size() > maxSize) {
            inflateEnd(&stream);
            throw SerializationError("gzip data inflates past " + std::to_string(maxSize) + " bytes");
        }
    }
    // Input left over after Z_STREAM_END is refused, even if it is a second gzip member.
    bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) {
        throw SerializationError("bytes after the gzip data");
    }
    return out;
}
