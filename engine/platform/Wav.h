#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// 16-bit PCM WAV: interleaved samples with their rate and channel count.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    double Seconds() const {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate
                                              : 0.0;
    }
};

class Wav {
public:
    // Nothing for anything but a well-formed 16-bit PCM RIFF file.
    static std::optional<WavData> Decode(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Encode(const WavData& data);
};

} // namespace engine
