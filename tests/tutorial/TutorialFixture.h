#pragma once

#include <cstdint>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/sqlite/DbColumn.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/save/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Wav.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace tutorialtest {

using playbasetest::TestPlayCtr;

std::string TalkLineOf(engine::GameObject* panel);

// A play-scene fixture (Base) with a new player's stock: a row for every item a tutorial reward
// grants (power-up items 1 to 11, the gold coin and the six element materials), the tutorial
// unfinished, and the sounds the tutorial plays.
template <class Base>
class TutorialFixture : public Base {
protected:
    using Base::Db;
    using Base::Env;
    using Base::Insert;
    using Base::SetStock;
    using Base::Sounds;
    using Base::Step;
    using Base::StepFrames;

    static constexpr int64_t START_COUNT = 7;

    void SetUp() override {
        Base::SetUp();
        // Power-up items and element materials are kind 1, which the stock keeps in its cache.
        for (int id = 1; id <= 11; ++id)
            AddStockItem(id, 1);
        AddStockItem(Define::DB_EX_ITEM_ID_GOLD_COIN, 2);
        for (int i = 0; i < 6; ++i)
            AddStockItem(Define::DB_EX_ITEM_ID_FIRE + i, 1);
        FooterMaterialHolder::Init();
        Base::SetTutorialFinishDate("");

        engine::WavData clip;
        clip.sampleRate = 8000;
        clip.channels = 1;
        clip.samples.assign(400, 1000);
        const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
        std::vector<std::string> names;
        for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_SUCCESS,
                                 Define::SOUND_POPUP, Define::SOUND_PINPON}) {
            Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
            names.emplace_back(name);
        }
        AudioManager::PresetSoundClip(names);
    }

    // Where the scene shows its dialogs and talks.
    virtual engine::GameObject& ViewParent() = 0;
    // The talk panel under the scene's view parent, or nullptr.
    engine::GameObject* TalkPanel() { return ViewParent().Find("TutorialPanel"); }
    // The text of the talk's current line, "" before the first line.
    std::string TalkLine() { return TalkLineOf(TalkPanel()); }
    // Waits for the talk under the view parent and taps it through to its end; the lines read.
    std::vector<std::string> FinishTalk() {
        std::vector<std::string> lines;
        for (int guard = 0; guard < 200 && TalkPanel() == nullptr; ++guard)
            Step();
        for (int guard = 0; guard < 400 && TalkPanel() != nullptr; ++guard) {
            StepFrames(40);
            const std::string line = TalkLine();
            if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
            engine::GameObject* panel = TalkPanel();
            engine::GameObject* touch = panel != nullptr ? panel->Find("TouchPanel") : nullptr;
            if (touch == nullptr) break;
            engine::UiHarness::Tap(*touch);
            Step();
        }
        return lines;
    }
    // The number of times a sound was played since the last ClearSounds.
    int SoundCount(const std::string& name) const {
        int n = 0;
        for (const std::string& s : Sounds())
            n += s == name ? 1 : 0;
        return n;
    }
    // Taps the button captioned `caption` and runs the frame.
    void TapText(const std::string& caption) {
        engine::UiHarness::TapText(caption);
        Step();
    }

    void AddStockItem(int id, int kind) {
        ExpandableItemMasterData master;
        master.id = id;
        master.nameId = 160000 + id;
        master.descriptionId = 161000 + id;
        master.kind = kind;
        Insert(master);
        SetStock(id, START_COUNT);
    }

    // Every stock count as the file holds it, past the caches.
    static std::map<int, int64_t> StoredStock() {
        std::map<int, int64_t> out;
        DataTable table = Db().ExecuteQuery("SELECT itemId, num FROM ExpandableItemTransaction;");
        for (const DataRow& row : table.Rows())
            out[static_cast<int>(DbColumn::GetInt64Value(row, "itemId"))] =
                DbColumn::GetLongValue(row, "num");
        return out;
    }

    // The preferences as a restarted app would read them from the file.
    static void ReloadPreferences() {
        const std::filesystem::path file = engine::PreferenceStore::GetFile();
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::Load(file);
    }

    // Step flags 1 to 5 from a text such as "01111" (1: pending), and the pending-reward flag.
    static void SetFlags(const std::string& steps, bool needReward) {
        UserData::SetTutorial1(steps[0] == '1');
        UserData::SetTutorial2(steps[1] == '1');
        UserData::SetTutorial3(steps[2] == '1');
        UserData::SetTutorial4(steps[3] == '1');
        UserData::SetTutorial5(steps[4] == '1');
        UserData::SetTutorialNeedReward(needReward);
        UserData::Save();
    }
    static std::string Flags() {
        std::string out;
        for (bool pending : {UserData::Tutorial1(), UserData::Tutorial2(), UserData::Tutorial3(),
                             UserData::Tutorial4(), UserData::Tutorial5()})
            out += pending ? '1' : '0';
        return out;
    }
};

// The text the speaking window of a talk panel shows, "" for none.
std::string TalkLineOf(engine::GameObject* panel);
// The lines of a talk script that the panel shows (markers left out).
std::vector<std::string> ShownLines(const char* script);

class TutorialTest : public TutorialFixture<playbasetest::PlayBaseTest> {
protected:
    engine::GameObject& ViewParent() override { return mCtr->GetViewParent(); }
};

} // namespace tutorialtest
