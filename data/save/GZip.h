#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Whole-buffer gzip (RFC 1952) through zlib.
class GZip {
public:
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // Exactly one gzip member and nothing after it; more than maxSize inflated bytes, a damaged
    // stream or a wrong checksum raise SerializationError.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data, std::size_t maxSize);
};
