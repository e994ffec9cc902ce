/*
 * Builds a PNG in memory: rows of RGB bytes are compressed by zlib, then the signature and three
 * chunks are written around them, with lengths and checksums in big-endian order. The layout
 * follows the PNG standard, so chunk order matters.
 */
#include "server/BannerPicture.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace devserver {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 100;

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the CRC covers type and data, so both are joined before
// the checksum.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

} // namespace

std::string PlaceholderBannerPng() {
    std::vector<uint8_t> raw;
    raw.reserve((WIDTH * 3 + 1) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < WIDTH; ++x) {
            // With HEIGHT 100 the band covers rows 26 to 74.
            bool band = y > HEIGHT / 4 && y < HEIGHT * 3 / 4;
            raw.push_back(band ? 250 : 40);
            raw.push_back(band ? 200 : 60);
            // Blue runs from 120 at the left to 219 at x = 639, within a byte.
            raw.push_back(static_cast<uint8_t>(band ? 80 : 120 + x * 100 / WIDTH));
        }
    }
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, raw.data(), raw.size(), 9) != Z_OK) {
        throw std::runtime_error("banner compression failed");
    }
    packed.resize(size);

    std::string header;
    PutU32(header, WIDTH);
    PutU32(header, HEIGHT);
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

} // namespace devserver
