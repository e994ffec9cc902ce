/*
 * Converts between WAV bytes and 16-bit PCM samples. Decode walks the RIFF chunks, takes the
 * format from "fmt " and returns at the first "data" chunk, while Encode writes a fixed 44-byte
 * header followed by the samples. Both go through byte-wise little-endian helpers, so the host's
 * byte order and alignment do not matter.
 */
#include "engine/platform/Wav.h"

#include <cstring>
#include <string_view>

namespace engine {
namespace {

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::optional<WavData> Wav::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavData data;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = ReadU32(chunk + 4);
        // The loop condition guarantees at + 8 fits, so this subtraction cannot wrap, and a chunk
        // that claims more bytes than remain is refused before its body is read.
        if (size > bytes.size() - at - 8) return std::nullopt;
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Accepts only format 1, plain PCM, with 16 bits per sample; the 16 bytes required
            // cover each field read here.
            if (size < 16 || ReadU16(body) != 1 || ReadU16(body + 14) != 16) return std::nullopt;
            data.channels = ReadU16(body + 2);
            data.sampleRate = static_cast<int>(ReadU32(body + 4));
            if (data.channels < 1 || data.channels > 2 || data.sampleRate <= 0) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a preceding format chunk the samples could not be interpreted.
            if (!haveFormat) return std::nullopt;
            // A trailing odd byte is dropped: size 5 gives 2 samples.
            data.samples.resize(size / 2);
            for (std::size_t i = 0; i < data.samples.size(); ++i)
                data.samples[i] = static_cast<int16_t>(ReadU16(body + 2 * i));
            return data;
        }
        // Chunks are padded to even length: a 5-byte body advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::vector<uint8_t> Wav::Encode(const WavData& data) {
    const auto dataBytes = static_cast<uint32_t>(data.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: two samples make 4 data bytes, so 40 is
    // stored in a 48-byte file.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(data.channels));
    PutU32(out, static_cast<uint32_t>(data.sampleRate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    PutU32(out, static_cast<uint32_t>(data.sampleRate * data.channels * 2));
    PutU16(out, static_cast<uint16_t>(data.channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : data.samples)
        PutU16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace engine
