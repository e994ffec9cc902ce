/*
 * Builds the world that menu tests run in and gives them the means to look at it. SetUp puts an
 * engine, the item data, short sound files and a stretched canvas in place; a test then drives the
 * menu and reads the played effects back from the recording back-end. Embed and ShippedTemplate
 * let a test place a real template inside a tree of its own. The audio back-end and the
 * AudioManager singleton are shared by the whole process, so both are reset before and after a
 * test.
 */
#include "tests/menu/MenuFixture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"

namespace menutest {

namespace {

// The cast to a reference throws std::bad_cast unless the null back-end is installed, so UseNull
// has to run first.
engine::NullAudioBackend& Null() { return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()); }

// Walks the tree and puts path in front of the references in it. With path "Canvas/Dialog", "Text"
// becomes "Canvas/Dialog/Text", and an empty reference becomes "Canvas/Dialog" with no trailing
// slash. An object holding a string "ref" is rewritten as a whole and not searched further.
void Reroot(nlohmann::json& node, const std::string& path) {
    if (node.is_object()) {
        if (node.contains("ref") && node["ref"].is_string()) {
            const std::string old = node["ref"].get<std::string>();
            node["ref"] = old.empty() ? path : path + "/" + old;
            return;
        }
        for (auto& [key, value] : node.items())
            Reroot(value, path);
    } else if (node.is_array()) {
        for (auto& value : node)
            Reroot(value, path);
    }
}

} // namespace

void MenuFixture::SetUp() {
    mEnv = std::make_unique<testsupport::TestEngine>();
    ItemTest::SetUp();
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Audio::UseNull();
    SceneSingleton<AudioManager>::Reset();
    engine::SceneManager::CreateEmptyScene("MenuTest");

    engine::WavData clip;
    clip.sampleRate = 8000;
    clip.channels = 1;
    // 400 samples at 8000 per second make a clip of 0.05 seconds. The names share this one clip,
    // since tests tell effects apart by name.
    clip.samples.assign(400, 1000);
    const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
    std::vector<std::string> names;
    for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_LOCK,
                             Define::SOUND_SUCCESS, Define::SOUND_FAILED, Define::SOUND_CASH_REGISTER}) {
        mEnv->WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        names.emplace_back(name);
    }
    engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
    AudioManager::PresetSoundClip(names);

    mCanvas = &engine::GameObject::Create("Canvas");
    // Anchors at opposite corners with no extra size stretch the canvas over its whole parent
    // area.
    mCanvas->Rect().SetAnchorMin({0, 0});
    mCanvas->Rect().SetAnchorMax({1, 1});
    mCanvas->Rect().SetSizeDelta({0, 0});
}

void MenuFixture::TearDown() {
    mEnv.reset();
    SceneSingleton<AudioManager>::Reset();
    engine::Audio::UseNull();
    ItemTest::TearDown();
}

std::vector<std::string> MenuFixture::Sounds() const {
    std::vector<std::string> out;
    for (const auto& played : Null().Played())
        out.push_back(played.name);
    return out;
}

void MenuFixture::ClearSounds() { Null().ClearPlayed(); }

void MenuFixture::Screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
}

nlohmann::json MenuFixture::ShippedTemplate(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "Prefabs" / (name + ".json"));
    // If the file can't be opened, the parser meets empty input and throws, so a wrong name ends
    // the test there.
    return nlohmann::json::parse(in);
}

// The tree is taken by value, so the caller's template keeps its own name and references and can
// be embedded again elsewhere.
nlohmann::json MenuFixture::Embed(nlohmann::json tree, const std::string& name, const std::string& path) {
    tree["name"] = name;
    Reroot(tree, path);
    return tree;
}

void ExpectRowsWithoutOwnedCount(engine::GameObject& content) {
    int rows = 0;
    for (engine::Text* text : content.GetComponentsInChildren<engine::Text>()) {
        EXPECT_NE(text->GetText(), "所持");
        // The comparison adds 1 for a non-empty text on an object called "Name" and 0 for other
        // texts.
        rows += text->GetGameObject().GetName() == "Name" && !text->GetText().empty();
    }
    EXPECT_GE(rows, 2);
}

} // namespace menutest
