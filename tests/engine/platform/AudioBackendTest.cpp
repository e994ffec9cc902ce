/*
 * Tests sound output at two levels. The mixer tests call MusicMixer directly and compare the
 * interleaved 16-bit stereo samples it adds to a buffer, so they need no device. The SDL tests
 * pick a driver through environment variables, open it through engine::Audio, and either measure
 * the loudness of the recorded mix or check the fallback. The backend and the variables are
 * process-wide, so that fixture puts both back after each test.
 */
#include "engine/platform/AudioBackend.h"

#include "engine/platform/MusicMixer.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using engine::MusicMixer;

std::vector<int16_t> Constant(int frames, int16_t value) {
    return std::vector<int16_t>(static_cast<std::size_t>(frames) * 2, value);
}

TEST(MusicMixerTest, IntroPlaysOnceThenTheLoopRepeats) {
    MusicMixer mixer;
    // The first vector is the intro, the second the loop. Ten frames take the 3 intro frames and
    // then 7 loop frames, ending halfway through the fourth pass.
    const int track = mixer.AddTrack({Constant(3, 100), Constant(2, 7)});
    mixer.Play(track, 0);
    std::vector<int16_t> out(2 * 10, 0);
    mixer.Mix(out.data(), 10);
    const std::vector<int16_t> left = {out[0],  out[2],  out[4],  out[6],  out[8],
                                       out[10], out[12], out[14], out[16], out[18]};
    EXPECT_EQ(left, (std::vector<int16_t>{100, 100, 100, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(MusicMixerTest, CrossFadeMovesFromTheOldTrackToTheNewAndVolumeScalesEachTrack) {
    MusicMixer mixer;
    const int a = mixer.AddTrack({{}, Constant(4, 10000)});
    const int b = mixer.AddTrack({{}, Constant(4, 20000)});
    mixer.Play(a, 0);
    std::vector<int16_t> out(2 * 100, 0);
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out[198], 10000);
    // The fade lasts as long as the next mix, 100 frames, so the level climbs by about 100 per
    // frame. The tolerances of 250 and 300 allow two or three frames of difference.
    mixer.Play(b, 100);
    std::fill(out.begin(), out.end(), int16_t{0});
    mixer.Mix(out.data(), 100);
    EXPECT_NEAR(out[0], 10000, 250) << "starts from the old track";
    EXPECT_NEAR(out[100], 5000 + 10000, 300) << "half way: half of each";
    EXPECT_NEAR(out[198], 20000, 250) << "ends on the new track";
    mixer.SetVolume(b, 0.25f);
    std::fill(out.begin(), out.end(), int16_t{0});
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out[0], 5000);
    EXPECT_EQ(out[199], 5000);
    mixer.SetVolume(b, 0.0f);
    const int64_t before = mixer.Position();
    std::fill(out.begin(), out.end(), int16_t{0});
    mixer.Mix(out.data(), 99); // not a whole number of 4-frame loops
    EXPECT_EQ(out[50], 0) << "silent at volume 0";
    EXPECT_NE(mixer.Position(), before) << "but it plays on";
    EXPECT_EQ(mixer.Current(), b);
}

TEST(MusicMixerTest, MixingAddsToWhatIsThereAndSaturates) {
    MusicMixer mixer;
    mixer.Play(mixer.AddTrack({{}, Constant(1, 30000)}), 0);
    // Adding 30000 gives 40000, 20000, 60000 and -2768. The first and third must clamp to 32767
    // instead of wrapping to negative values.
    std::vector<int16_t> out = {10000, -10000, 30000, -32768};
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out, (std::vector<int16_t>{32767, 20000, 32767, -2768}));
}

std::vector<uint8_t> Tone(double seconds, double hz, int rate = 48000) {
    engine::WavData data;
    data.sampleRate = rate;
    data.channels = 1;
    const auto n = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < n; ++i)
        data.samples.push_back(
            static_cast<int16_t>(12000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate)));
    return engine::Wav::Encode(data);
}

// Covers samples [from, to) of both channels together. The end is clamped to the vector and an
// empty range gives 0, so a recording that is too short fails its loudness check instead of
// dividing by zero.
double Rms(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

class SdlAudioTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The device is given up before the base fixture is torn down, because the disk driver's
        // file lies under Env().Root().
        engine::Audio::UseNull();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineFixture::TearDown();
    }
};

// SDL's disk driver writes the device's mix to a file at the device's pace: what a speaker would get.
TEST_F(SdlAudioTest, EffectsAndMusicReachTheDeviceMix) {
    const auto file = Env().Root() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(engine::Audio::OpenDevice());
    engine::AudioBackend& audio = engine::Audio::Backend();
    EXPECT_EQ(audio.Name(), "sdl:disk");
    const auto click = audio.LoadClip("click", Tone(0.05, 2000, 22050));
    const auto track = audio.LoadTrack("bgm", Tone(0.2, 440), Tone(0.2, 660));
    ASSERT_NE(click, 0);
    ASSERT_NE(track, 0);
    const auto startedAt = std::filesystem::file_size(file);
    audio.PlayEffect(click, 1.0f);
    audio.PlayEffect(click, 0.5f);
    audio.PlayTrack(track, 0.0f);
    // The device writes at its own pace, slower on a loaded machine: wait for 0.6 s of mix.
    const auto started = std::chrono::steady_clock::now();
    // A stereo 16-bit frame is 4 bytes, so 0.6 s at 48000 Hz is 115200 bytes. The ten-second limit
    // keeps a stuck device from hanging the test.
    while (std::filesystem::file_size(file) < startedAt + 4 * 48000 * 6 / 10 &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::Audio::UseNull(); // closes the device and flushes the file
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    // The device writes silence from its opening until the first mix reaches it, and how long that
    // takes depends on the machine's load: measure from the first sound after the play calls.
    std::size_t first = std::min(samples.size(), static_cast<std::size_t>(startedAt / 2));
    while (first < samples.size() && samples[first] == 0)
        ++first;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first));
    // More than 24000 samples also means that the second window below is not empty.
    ASSERT_GT(samples.size(), 48000u / 2) << "about half a second of stereo mix";
    // 4800 samples are 2400 stereo frames, or 0.05 s: the length of the click.
    EXPECT_GT(Rms(samples, 0, 4800), 8000.0) << "click and music together at the start";
    // This window runs from 0.25 s to 0.5 s, past the click and the 0.2 s intro.
    EXPECT_GT(Rms(samples, 2 * 48000 / 4, 2 * 48000 / 2), 4000.0)
        << "the music's loop goes on after the click";
}

TEST_F(SdlAudioTest, NoDeviceKeepsTheNullBackEndWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Drops what set-up may have logged, so the count below covers OpenDevice alone.
    Env().ClearLogs();
    EXPECT_FALSE(engine::Audio::OpenDevice());
    EXPECT_EQ(engine::Audio::Backend().Name(), "null");
    ASSERT_EQ(Env().Logs().size(), 1u);
    EXPECT_NE(Env().Logs()[0].text.find("no audio device"), std::string::npos) << Env().Logs()[0].text;
}

} // namespace
