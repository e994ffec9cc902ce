/*
 * Checks sound effects, background music and clip storage, mostly against a silent backend that
 * records what it was asked to do. The first fixture writes small generated WAV files and a scene
 * holding one AudioManager; loading that scene creates the instance which the static calls then
 * use. The second fixture writes only the scene and leaves the choice of backend to each test,
 * which must make it before LoadManager. Its last test goes through a real SDL device and measures
 * the samples written.
 */
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds a mono WAV of constant non-zero samples. At 8000 samples a second, 0.1 s gives 800 of
// them.
std::string WavText(double seconds) {
    engine::WavData data;
    data.sampleRate = 8000;
    data.channels = 1;
    data.samples.assign(static_cast<std::size_t>(seconds * data.sampleRate), 1000);
    auto bytes = engine::Wav::Encode(data);
    return std::string(bytes.begin(), bytes.end());
}

class AudioManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Audio::UseNull();
        // The singleton slot is static and may still refer to a manager from an earlier engine.
        SceneSingleton<AudioManager>::Reset();
        for (const char* name : {"sound_button", "sound_cancel", "sound_start", "sound_lock"})
            Env().WriteAsset(std::string("Audios/") + name + ".wav", WavText(0.1));
        // A track is named without a suffix and is stored as two files, an intro of 1 s and a loop
        // of 2 s. The timing tests rely on these lengths.
        for (const char* track : {"bgm_title", "bgm_menu", "bgm_battle"}) {
            Env().WriteAsset(std::string("Audios/") + track + "_intro.wav", WavText(1.0));
            Env().WriteAsset(std::string("Audios/") + track + "_loop.wav", WavText(2.0));
        }
        Env().WriteAsset("Scenes/AudioTest.json", R"({"objects": [{"name": "AudioManager", "components": [
            {"class": "AudioManager", "properties": {
              "mTitleBgm": "bgm_title", "mMenuBgm": "bgm_menu", "mBattleBgm": "bgm_battle"}}]}]})");
        engine::SceneManager::LoadScene("AudioTest");
        // The manager exists only after a frame has run, so the check below would fail without
        // this step.
        Step();
        ASSERT_NE(AudioManager::Instance(), nullptr);
        // Removes what start-up logged, so that Errors() holds only what the test itself caused.
        Env().ClearLogs();
    }
    void TearDown() override {
        // The engine goes first, while the manager can still use its backend; only then are the
        // slot and the backend reset.
        EngineFixture::TearDown();
        SceneSingleton<AudioManager>::Reset();
        engine::Audio::UseNull();
    }
    engine::NullAudioBackend& Null() {
        // A reference cast throws std::bad_cast if another backend is active, so a wrong setup
        // fails here rather than recording nothing.
        return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend());
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const auto& e : Env().LogsOf(engine::LogKind::Error))
            texts.push_back(e.text);
        return texts;
    }
};

TEST_F(AudioManagerTest, UnknownEffectLogsItsNameAndPlaysNothing) {
    // The file exists on disk, but effects play only after a preset has loaded them.
    AudioManager::PlaySound("sound_button");
    EXPECT_TRUE(Null().Played().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{"効果音名[sound_button]が見つかりません。"});
}

TEST_F(AudioManagerTest, PresetMakesTheLoadedSetEqualToTheList) {
    struct Step {
        std::vector<std::string> list;
        std::vector<std::string> loaded;
        int totalLoads;
        std::vector<std::string> errors;
    };
    // The rows run in order on one manager, and totalLoads is a running total. Repeating a list
    // loads nothing. The third row keeps one clip, drops one, loads one (2 + 1 = 3) and reports
    // the unknown name without giving up on the rest. An empty list drops everything.
    const std::vector<Step> steps = {
        {{"sound_button", "sound_cancel"}, {"sound_button", "sound_cancel"}, 2, {}},
        {{"sound_button", "sound_cancel"}, {"sound_button", "sound_cancel"}, 2, {}},
        {{"sound_cancel", "sound_start", "sound_nothing"},
         {"sound_cancel", "sound_start"},
         3,
         {"効果音名[sound_nothing]が見つかりません。"}},
        {{}, {}, 3, {}},
    };
    for (const Step& s : steps) {
        Env().ClearLogs();
        AudioManager::PresetSoundClip(s.list);
        EXPECT_EQ(AudioManager::Instance()->LoadedSoundNames(), s.loaded);
        auto backendLoaded = Null().LoadedClips();
        // The backend's own order is not part of the check, so it is sorted to match the expected
        // list.
        std::sort(backendLoaded.begin(), backendLoaded.end());
        EXPECT_EQ(backendLoaded, s.loaded) << "dropped clips release their audio data";
        EXPECT_EQ(Null().ClipLoads(), s.totalLoads);
        EXPECT_EQ(Errors(), s.errors);
    }
}

TEST_F(AudioManagerTest, EffectVolumeAppliesAtTheNextPlayAndMutingSilencesEvenAtFullVolume) {
    AudioManager::PresetSoundClip({"sound_button"});
    AudioManager::PlaySound("sound_button");
    AudioManager::SetSoundVolume(0.4f);
    AudioManager::PlaySound("sound_button");
    AudioManager::SetSoundVolume(1.0f);
    // Mute is a flag of its own beside the volume: the third play is recorded with volume 1 and
    // muted, and unmuting needs no new volume.
    AudioManager::EnableSound(false);
    AudioManager::PlaySound("sound_button");
    AudioManager::EnableSound(true);
    AudioManager::PlaySound("sound_button");
    const auto& played = Null().Played();
    ASSERT_EQ(played.size(), 4u);
    const std::vector<std::pair<float, bool>> expected = {
        {1.0f, false}, {0.4f, false}, {1.0f, true}, {1.0f, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].name, "sound_button");
        EXPECT_FLOAT_EQ(played[i].volume, expected[i].first) << i;
        EXPECT_EQ(played[i].muted, expected[i].second) << i;
    }
}

TEST_F(AudioManagerTest, SameTrackPlaysOnAnotherCrossFadesInHalfASecond) {
    AudioManager::PlayBgmMenu();
    StepFrames(30);
    AudioManager::PlayBgmMenu();
    // Asking for the current track again is ignored: still one start, and the position matches the
    // 30 frames played.
    EXPECT_EQ(Null().TrackStarts(), 1);
    EXPECT_NEAR(Null().TrackPosition(), 0.5, 1e-3) << "not restarted";
    AudioManager::PlayBgmBattle();
    EXPECT_EQ(Null().CurrentTrack(), "bgm_battle");
    EXPECT_EQ(Null().TrackStarts(), 2);
    EXPECT_FLOAT_EQ(Null().LastFadeSeconds(), 0.5f);
    EXPECT_EQ(AudioManager::Instance()->NowBgm(), "bgm_battle");
}

TEST_F(AudioManagerTest, TrackPlaysItsIntroOnceThenRepeatsTheLoop) {
    AudioManager::PlayBgmTitle();
    StepFrames(54); // 0.9 s into the 1 s intro
    EXPECT_FALSE(Null().IsInLoop());
    // 66 frames make 1.1 s, just past the end of the intro.
    StepFrames(12);
    EXPECT_TRUE(Null().IsInLoop());
    StepFrames(120); // 3.1 s: one full 2 s loop later, back near the loop's start
    EXPECT_TRUE(Null().IsInLoop());
    // The position counts from the start of the intro and wraps to the loop's start, not to 0: 3.1
    // - 2 = 1.1.
    EXPECT_NEAR(Null().TrackPosition(), 1.1, 1e-2);
}

TEST_F(AudioManagerTest, MusicOffKeepsTracksPlayingSilentlyAndVolumeWaitsForOn) {
    AudioManager::EnableBgm(true);
    AudioManager::PlayBgmTitle();
    AudioManager::EnableBgm(false);
    StepFrames(10);
    EXPECT_EQ(Null().CurrentTrack(), "bgm_title");
    // Ten frames are about 0.167 s; the track went on moving although its volume is 0.
    EXPECT_GT(Null().TrackPosition(), 0.1);
    for (const char* t : {"bgm_title", "bgm_menu", "bgm_battle"})
        EXPECT_FLOAT_EQ(Null().TrackVolume(t), 0.0f) << t;
    // While music is off a new volume is kept for later, and switching on applies it to all three
    // tracks, not just the current one.
    AudioManager::SetBgmVolume(0.3f);
    EXPECT_FLOAT_EQ(Null().TrackVolume("bgm_title"), 0.0f) << "only stored while music is off";
    AudioManager::EnableBgm(true);
    for (const char* t : {"bgm_title", "bgm_menu", "bgm_battle"})
        EXPECT_FLOAT_EQ(Null().TrackVolume(t), 0.3f) << t;
    AudioManager::SetBgmVolume(0.8f);
    EXPECT_FLOAT_EQ(Null().TrackVolume("bgm_menu"), 0.8f) << "applied at once while on";
}

TEST_F(AudioManagerTest, SecondStoreKeepsNamesWhoseDataWasReleased) {
    // A name that was never preloaded counts as unknown, even though its file exists.
    AudioManager::UnloadAudioClip("sound_lock");
    EXPECT_EQ(Errors(), std::vector<std::string>{"オーディオ名[sound_lock]が見つかりません。"});
    Env().ClearLogs();
    AudioManager::PreloadAudioClip("sound_lock");
    AudioManager::AddImmediatelyUnloadAudioNameList("sound_lock");
    // Being on the list is not enough: the clip is released only when the check is made with its
    // own name, so this call leaves it loaded.
    AudioManager::Instance()->CheckNeedUnload("sound_start");
    EXPECT_EQ(Null().LoadedClips(), std::vector<std::string>{"sound_lock"});
    AudioManager::Instance()->CheckNeedUnload("sound_lock");
    EXPECT_TRUE(Null().LoadedClips().empty());
    AudioManager::UnloadAudioClip("sound_lock");
    EXPECT_TRUE(Errors().empty()) << "a released clip stays known";
    // The known name can be loaded again after its data was released.
    AudioManager::PreloadAudioClip("sound_lock");
    EXPECT_EQ(Null().LoadedClips(), std::vector<std::string>{"sound_lock"});
    AudioManager::PreloadAudioClip("sound_missing");
    EXPECT_EQ(Errors(), std::vector<std::string>{"オーディオ名[sound_missing]が見つかりません。"});
}

TEST_F(AudioManagerTest, ACopyInALaterSceneGivesWayToTheFirst) {
    AudioManager* first = AudioManager::Instance();
    AudioManager::PlayBgmMenu();
    // The scene file contains a manager too, so this load creates a second one while the first is
    // alive and playing.
    engine::SceneManager::LoadScene("AudioTest");
    StepFrames(2);
    EXPECT_EQ(AudioManager::Instance(), first);
    int managers = 0;
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
        managers += root->GetComponent<AudioManager>() != nullptr ? 1 : 0;
    EXPECT_EQ(managers, 1);
    // The copy removed itself without touching the music, which was started once and never again.
    EXPECT_EQ(Null().TrackStarts(), 1);
}

// The effects expected among the real assets. The list is built on the first call and shared
// afterwards.
const std::vector<std::string>& EveryEffect() {
    static const std::vector<std::string> names = {
        Define::SOUND_START,         Define::SOUND_BUTTON,   Define::SOUND_CANCEL,
        Define::SOUND_LOCK,          Define::SOUND_WA_DAIKO, Define::SOUND_HYOUSHIGI,
        Define::SOUND_CASH_REGISTER, Define::SOUND_ANNOUNCE, Define::SOUND_SUCCESS,
        Define::SOUND_FAILED,        Define::SOUND_POPUP,    Define::SOUND_PINPON,
        Define::SOUND_DISAPPERANCE,  Define::SOUND_BATTLE_1, Define::SOUND_BATTLE_9,
        Define::SOUND_BATTLE_10,     Define::SOUND_HEAL_1,   Define::SOUND_ENCOUNTING,
        Define::SOUND_LEVELUP};
    return names;
}

class ShippedAudioTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneSingleton<AudioManager>::Reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SceneSingleton<AudioManager>::Reset();
        engine::Audio::UseNull();
        // These variables belong to the whole process and would send a later test's device to the
        // disk driver.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    void LoadManager() {
        Env().WriteAsset("Scenes/AudioTest.json", R"({"objects": [{"name": "AudioManager", "components": [
            {"class": "AudioManager", "properties": {
              "mTitleBgm": "bgm_title", "mMenuBgm": "bgm_menu", "mBattleBgm": "bgm_battle"}}]}]})");
        engine::SceneManager::LoadScene("AudioTest");
        Step();
    }
};

TEST_F(ShippedAudioTest, EveryEffectAndTrackIsShippedAndLoads) {
    engine::Audio::UseNull();
    LoadManager();
    AudioManager::PresetSoundClip(EveryEffect());
    // A name that fails to load is left out of the loaded set, so the counts differ if even one
    // file is missing.
    EXPECT_EQ(AudioManager::Instance()->LoadedSoundNames().size(), EveryEffect().size());
    auto& null = dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend());
    for (const char* track : {"bgm_title", "bgm_menu", "bgm_battle"})
        EXPECT_FLOAT_EQ(null.TrackVolume(track), 1.0f) << track << " loaded";
    EXPECT_EQ(Env().CountOf(engine::LogKind::Error), 0);
}

// What a player hears: the device's mix, written to a file by SDL's disk driver.
TEST_F(ShippedAudioTest, ButtonSoundAndMusicAreAudibleThroughTheDevice) {
    const auto file = Env().Root() / "mix.raw";
    // SDL reads both variables when audio is opened, so they must be set before OpenDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(engine::Audio::OpenDevice());
    LoadManager();
    AudioManager::PresetSoundClip({Define::SOUND_BUTTON});
    AudioManager::EnableBgm(true);
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The file has been growing since the device opened. Its size at the click is the base for the
    // wait below.
    const auto clickedAt = std::filesystem::file_size(file);
    // Holds the music back for 150 ms, longer than the 0.06 s window in which the click is
    // measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    AudioManager::PlayBgmMenu();
    // The device writes at its own pace, slower on a loaded machine: wait for a second of mix.
    const auto started = std::chrono::steady_clock::now();
    // The mix holds 96000 samples a second at two bytes each, so this waits for 192000 more bytes.
    // The ten-second limit keeps a stalled device from hanging the test; the length check further
    // down then reports it.
    while (std::filesystem::file_size(file) < clickedAt + 96000 * 2 &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Step();
    }
    // Leaves the device before the file is read back, so the data is not still growing.
    engine::Audio::UseNull();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two bytes make a sample; the division drops an odd byte at the end.
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    // The device ran before the scene woke: time is counted from the first sound.
    std::size_t onset = 0;
    // The first sample of at least 1000 in size counts as the start. In a silent file onset runs
    // to the end, and the length check below fails.
    while (onset < samples.size() && std::abs(static_cast<int>(samples[onset])) < 1000)
        ++onset;
    // Returns the loudest sample between two times in seconds after the onset. For 0.5 to 0.8 that
    // is samples 48000 to 76800 after it. The end is clamped to the data, and an empty range gives
    // 0.
    auto peak = [&](double from, double to) {
        int best = 0;
        const std::size_t end = std::min(samples.size(), onset + static_cast<std::size_t>(to * 96000));
        for (std::size_t i = onset + static_cast<std::size_t>(from * 96000); i < end; ++i)
            best = std::max(best, std::abs(static_cast<int>(samples[i])));
        return best;
    };
    // Makes sure the last window is fully covered, since peak would otherwise quietly measure a
    // shorter one.
    ASSERT_GT(samples.size(), onset + static_cast<std::size_t>(0.8 * 96000))
        << "no sound at all, or too short";
    EXPECT_GT(peak(0.0, 0.06), 6000) << "the button click";
    EXPECT_GT(peak(0.5, 0.8), 3000) << "the menu music";
}

} // namespace
