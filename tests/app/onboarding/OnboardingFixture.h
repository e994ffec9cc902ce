/*
 * Gives each onboarding test a freshly copied game database, Japanese texts, an audio manager
 * whose sounds are recorded, and a canvas. Much of this state lives in statics and singletons, so
 * SetUp resets it before building on it and TearDown resets it again. Tests then work through
 * small helpers: Game edits the cached row, StoredGame and Stock look rows up by primary key, and
 * Sounds lists what was played.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/save/DataSerializer.h"
#include "data/save/UserData.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Wav.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "tests/app/AppScreenshot.h"
#include "tests/support/EngineFixture.h"

namespace onboardingtest {

// The shipped game database (a fresh player) and texts, the game's AudioManager over the recording
// back-end, and a full-canvas parent for the dialogs.
class OnboardingFixture : public testsupport::EngineFixture {
protected:
    // Tests may call TearDown and SetUp again within one test to get a fresh player, so both have
    // to stand being run repeatedly.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        engine::Audio::UseNull();
        SceneSingleton<AudioManager>::Reset();
        engine::PreferenceStore::Reset();
        DataSerializer::Reset();
        UserData::Clear();
        engine::SceneManager::CreateEmptyScene("OnboardingTest");
        OpenShippedDatabase();
        TextManager::Reset();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);

        // Ten milliseconds of silence (80 samples at 8000 Hz) serve as every sound, because the
        // tests look at the names played and not at the audio.
        engine::WavData clip;
        clip.sampleRate = 8000;
        clip.channels = 1;
        clip.samples.assign(80, 0);
        const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
        std::vector<std::string> names;
        // The same loop writes the files and collects the names for PresetSoundClip, so the two
        // lists cannot drift apart.
        for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_ANNOUNCE}) {
            Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
            names.emplace_back(name);
        }
        engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        AudioManager::PresetSoundClip(names);

        mCanvas = &engine::GameObject::Create("Canvas");
        // Anchors at opposite corners with a zero size delta stretch the rect over the whole area
        // it is anchored to.
        mCanvas->Rect().SetAnchorMin({0, 0});
        mCanvas->Rect().SetAnchorMax({1, 1});
        mCanvas->Rect().SetSizeDelta({0, 0});
    }

    void TearDown() override {
        EngineFixture::TearDown();
        MyDatabase::Instance().CloseTables();
        SceneSingleton<AudioManager>::Reset();
        engine::Audio::UseNull();
        // Random and Application are put back although this SetUp does not change them itself, so
        // a test that does leaves nothing for the next.
        engine::Random::UseDefaultSource();
        engine::Application::Reset();
        TextManager::Reset();
        DataSerializer::Reset();
        engine::PreferenceStore::Reset();
    }

    static void OpenShippedDatabase() {
        // The tables are closed before their file is overwritten, so no open connection is left on
        // the old contents.
        MyDatabase::Instance().CloseTables();
        const std::filesystem::path file = MyDatabase::GetDbFilePath();
        std::filesystem::create_directories(file.parent_path());
        // Without overwrite_existing the copy would throw when an earlier SetUp has already left a
        // file there.
        std::filesystem::copy_file(std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db", file,
                                   std::filesystem::copy_options::overwrite_existing);
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(file));
        MyDatabase::Require<ExpandableItemTransactionTable>().InitCache();
    }

    engine::GameObject& Canvas() { return *mCanvas; }

    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& played : Null().Played())
            out.push_back(played.name);
        return out;
    }
    static void ClearSounds() { Null().ClearPlayed(); }

    // Hands out the cached row by reference: an edit reaches the file only once the table's
    // Update() runs.
    static GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }
    // The row as the file holds it, read past the table's cache.
    static GameTransactionData StoredGame() {
        return MyDatabase::Require<GameTransactionTable>()
            .SelectFromPrimaryKey(GameTransactionTable::GAME_ROW_ID)
            .value();
    }
    // The item must have a row, since value() has nothing to return otherwise.
    static int64_t Stock(int itemId) {
        return MyDatabase::Require<ExpandableItemTransactionTable>()
            .SelectFromPrimaryKey(itemId)
            .value()
            .GetNum();
    }

private:
    // The cast to a reference throws std::bad_cast if another back-end is active, instead of
    // returning an empty list of sounds.
    static engine::NullAudioBackend& Null() {
        return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend());
    }
    engine::GameObject* mCanvas = nullptr;
};

} // namespace onboardingtest
