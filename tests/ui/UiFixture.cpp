/*
 * Sets up and clears the world that the UI tests share: a recording audio back-end, one empty
 * scene, an AudioManager with generated clips, and a full-size canvas. The order matters: the
 * back-end is chosen before the AudioManager exists, and the clip files are written before they
 * are preset by name.
 */
#include "tests/ui/UiFixture.h"

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"

namespace uitest {

namespace {

// The cast to a reference throws std::bad_cast if another back-end is in use, so a wrong set-up
// shows at once.
engine::NullAudioBackend& Null() { return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()); }

} // namespace

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Audio::UseNull();
    // Forgets an AudioManager left from an earlier test before this scene gets its own.
    SceneSingleton<AudioManager>::Reset();
    engine::SceneManager::CreateEmptyScene("UiTest");

    engine::WavData clip;
    clip.sampleRate = 8000;
    clip.channels = 1;
    // 400 samples at 8000 Hz make a clip of 0.05 s. The tests compare names only, so its content
    // does not matter.
    clip.samples.assign(400, 1000);
    const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
    std::vector<std::string> names;
    for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_SUCCESS,
                             Define::SOUND_FAILED, Define::SOUND_CASH_REGISTER, Define::SOUND_POPUP}) {
        Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        names.emplace_back(name);
    }
    engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
    AudioManager::PresetSoundClip(names);

    mCanvas = &engine::GameObject::Create("Canvas");
    // Anchors in opposite corners with a zero size delta stretch the canvas over its whole parent.
    mCanvas->Rect().SetAnchorMin({0, 0});
    mCanvas->Rect().SetAnchorMax({1, 1});
    mCanvas->Rect().SetSizeDelta({0, 0});
}

void UiFixture::TearDown() {
    EngineFixture::TearDown();
    SceneSingleton<AudioManager>::Reset();
    engine::Audio::UseNull();
}

std::vector<std::string> UiFixture::Sounds() const {
    std::vector<std::string> out;
    for (const auto& played : Null().Played())
        out.push_back(played.name);
    return out;
}

void UiFixture::ClearSounds() { Null().ClearPlayed(); }

void UiFixture::Screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    // Does nothing when the folder is already there.
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
}

} // namespace uitest
