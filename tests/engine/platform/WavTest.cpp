/*
 * Encodes a small stereo clip, decodes it again and compares the two, then damages copies of the
 * same bytes and expects the decoder to return no value for them.
 */
#include "engine/platform/Wav.h"

#include <gtest/gtest.h>

namespace {

using engine::Wav;
using engine::WavData;

TEST(WavTest, PcmRoundTripsAndOtherFilesAreRefused) {
    WavData stereo;
    stereo.sampleRate = 48000;
    stereo.channels = 2;
    stereo.samples = {0, -32768, 32767, 1, -1, 12345};
    auto bytes = Wav::Encode(stereo);
    auto back = Wav::Decode(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sampleRate, 48000);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->samples, stereo.samples);
    // Six interleaved samples over two channels are three frames, hence 3 / 48000 seconds.
    EXPECT_DOUBLE_EQ(back->Seconds(), 3.0 / 48000.0);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> floatFormat = bytes;
    floatFormat[20] = 3; // IEEE float instead of PCM
    // The header still announces the four bytes removed here.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 4);
    std::vector<uint8_t> notRiff = bytes;
    notRiff[0] = 'X';
    for (const Case& c :
         std::vector<Case>{{"float", floatFormat}, {"cut", cut}, {"not riff", notRiff}, {"empty", {}}})
        EXPECT_FALSE(Wav::Decode(c.bytes).has_value()) << c.what;
}

} // namespace
