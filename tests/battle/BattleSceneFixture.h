/*
 * Runs the complete battle scene on the built game database, with the state that outlives a scene
 * put back to a known start. A test stores its chips, hands a stage to BattleCtr::SetStage and
 * calls EnterBattle, which loads the scene and returns the active controller. Time then moves only
 * through explicit steps such as RunSeconds, and results are read from the controller, the log,
 * the recorded sounds or the visible texts. Much of the battle's state is static, so SetUp and
 * TearDown both reset it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/BattleCtr.h"
#include "battle/BattleCtrSelecter.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "menu/base/BattleHandOff.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/combat/Referee.h"
#include "tests/model/clock/ClockFixture.h"

namespace battlescenetest {

// The shipped game data with a fresh player (level 1, 500 stamina, every element material at 0),
// the game's texts and battle effects over the recording back-end, the scene fader, and the
// shipped "Battle" scene on demand, fighting a stage or quest handed over as the menu would.
class BattleSceneTest : public clocktest::ClockTest {
protected:
    // The database is produced by the build, so the game's assets must have been built before
    // these tests can run.
    std::filesystem::path DatabaseTemplate() const override {
        return std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db";
    }

    // The order matters: the base fixture opens the database, the clips are written before they
    // are preset, and the material rows are inserted before the holders are initialised.
    void SetUp() override {
        ClockTest::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        RegisterBattleComponents();
        engine::Audio::UseNull();
        SceneSingleton<AudioManager>::Reset();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::WavData clip;
        clip.sampleRate = 8000;
        clip.channels = 1;
        // A clip of 400 samples at 8000 per second lasts 0.05 seconds; its content does not
        // matter, as tests look only at the names played.
        clip.samples.assign(400, 1000);
        const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
        std::vector<std::string> names;
        for (const char* name :
             {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_HEAL_1, Define::SOUND_SUCCESS,
              Define::SOUND_FAILED, Define::SOUND_DISAPPERANCE, Define::SOUND_BATTLE_1}) {
            Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
            names.emplace_back(name);
        }
        // The audio manager and the fader are created after this, so that a scene is already there
        // to receive them.
        engine::SceneManager::CreateEmptyScene("Boot");
        engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        AudioManager::PresetSoundClip(names);
        engine::GameObject::Create("FadeManager").AddComponent<FadeManager>();
        // Relies on the six element materials having consecutive ids that begin at the fire id: i
        // runs from 0 to 5 and each row starts with an amount of 0.
        for (int i = 0; i < 6; ++i)
            Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_FIRE + i, 0));
        CharaStatusHolder::Init();
        // The holder keeps its own amounts, taken at Init. A test that changes the material rows
        // afterwards has to call Init again before entering the battle.
        FooterMaterialHolder::Init();
        // These hand-over values are static, so a stage, tutorial flag or next scene left by an
        // earlier test would steer this one.
        BattleHandOff::Clear();
        BattleCtrSelecter::sIsTutorial = false;
        LoadingCtr::sNextSceneName.clear();
        engine::Time::SetTimeScale(1.0f);
        // Fights draw all the time; a test that pins draws scripts them itself (Script).
        engine::Random::UseDefaultSource();
    }

    // From here on every draw comes from the script (and a draw not queued fails the test).
    clocktest::RecordingRandom& Script() {
        auto random = std::make_unique<clocktest::RecordingRandom>();
        // The raw pointer is taken before the move below, which leaves the unique_ptr empty. The
        // engine then owns the source, so the returned reference is good only while that source
        // stays installed.
        mRandom = random.get();
        engine::Random::SetSource(std::move(random));
        return *mRandom;
    }

    void TearDown() override {
        // A test may end while the battle is paused or running at another speed, and the scale is
        // global.
        engine::Time::SetTimeScale(1.0f);
        BattleHandOff::Clear();
        BattleCtrSelecter::SetTutorialCtrMaker(nullptr);
        ClockTest::TearDown();
        // The referee and the holders are cleared only after the base teardown, so objects
        // destroyed during it still find them as the battle left them. Clearing them afterwards
        // keeps pointers to this test's objects out of the next one.
        Referee::Instance().SetListener(nullptr);
        Referee::Instance().SetPartyActor(nullptr);
        Referee::Instance().SetEnemyActor(nullptr);
        CharaStatusHolder::ClearEventListener();
        FooterMaterialHolder::ClearEventListener();
        FooterMaterialHolder::Instance().Reset();
        SceneSingleton<AudioManager>::Reset();
        engine::Audio::UseNull();
    }

    // The stage row of the shipped player data, with its master rows.
    static DungeonClearTransactionData Stage(int dungeonId) {
        std::optional<DungeonClearTransactionData> row =
            MyDatabase::Instance().GetDungeonClearTransactionTable()->SelectFromPrimaryKey(dungeonId);
        // A mistyped id fails with its number here rather than later, inside the battle scene.
        if (!row) throw engine::GameError("no stage " + std::to_string(dungeonId));
        return *row;
    }

    // Loads the battle scene and runs its first frame (the selector and the controller's start).
    BattleCtr& EnterBattle(bool exceptionsExpected = false) {
        engine::SceneManager::LoadScene(Define::SCENE_BATTLE);
        // The selector wakes the controller in the load's frame; the controller starts in the next.
        Step();
        Step();
        // Failures added here do not stop the test. Pass true when the test provokes an exception
        // on purpose and inspects the log itself.
        if (!exceptionsExpected) {
            for (const auto& e : Env().LogsOf(engine::LogKind::Exception))
                ADD_FAILURE() << e.text << " @ " << e.context;
        }
        BattleCtr* ctr = Ctr();
        // Thrown after the log check, so an exception that kept the controller from waking is
        // reported first and explains this error.
        if (ctr == nullptr) throw engine::GameError("the battle scene has no active controller");
        return *ctr;
    }

    // The scene holds a normal and a tutorial controller under separate objects, and the active
    // one is the one in use. Returns null when neither is active, for example before the selector
    // has run.
    static BattleCtr* Ctr() {
        engine::GameObject* normal = engine::UiHarness::Find("Canvas/NormalCtr");
        if (normal != nullptr && normal->IsActiveSelf()) return normal->GetComponentOf<BattleCtr>();
        engine::GameObject* tutorial = engine::UiHarness::Find("Canvas/TutorialCtr");
        if (tutorial != nullptr && tutorial->IsActiveSelf()) return tutorial->GetComponentOf<BattleCtr>();
        return nullptr;
    }

    // The step count is rounded to the nearest whole number: 0.26 seconds at 0.1 per step is 2.6,
    // so 3 steps run. The time covered can therefore differ from the request by up to half a step.
    void RunSeconds(float seconds, float dt = testsupport::TestEngine::FRAME) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i)
            Step(dt);
    }

    static void Equip(const SkillChipTransactionData& row) { Insert(row); }
    // Slot ids count from 1, while the controller's button and action lists count from 0: a chip
    // with slotId 2 shows up at index 1. The id identifies the owned chip and chipId its kind, so
    // several rows may share one chipId.
    static SkillChipTransactionData SkillChip(int id, int chipId, int slotId, int customizeId = 0) {
        SkillChipTransactionData row;
        row.id = id;
        row.chipId = chipId;
        row.level = 1;
        row.customizeId = customizeId;
        row.slotId = slotId;
        row.registerDate = "2027-01-01 00:00:00";
        return row;
    }
    // Unlike a skill chip, an item chip has no id of its own here and is known by its chipId.
    static ItemChipTransactionData ItemChip(int chipId, int slotId) {
        ItemChipTransactionData row;
        row.chipId = chipId;
        row.level = 1;
        row.slotId = slotId;
        row.releaseFlg = true;
        return row;
    }
    static MemberTransactionData Member(int id, int memberId, int slotId) {
        MemberTransactionData row;
        row.id = id;
        row.memberId = memberId;
        row.level = 1;
        row.slotId = slotId;
        row.optionIds = "0.0.0";
        row.optionValues = "0.0.0";
        row.registerDate = "2027-01-01 00:00:00";
        return row;
    }

    // Lines the game's log wrote containing `text`.
    int LoggedCount(const std::string& text) const {
        int n = 0;
        // Env is not const, hence the cast; the log is only read. Lines are counted, not
        // occurrences, and only those of the Info kind.
        for (const auto& line : const_cast<BattleSceneTest*>(this)->Env().LogsOf(engine::LogKind::Info))
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& played : dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()).Played())
            out.push_back(played.name);
        return out;
    }
    // Call this just before the action under test, so that the first entry of Sounds belongs to
    // that action and not to the scene's start.
    static void ClearSounds() {
        dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()).ClearPlayed();
    }

    // Some visible text contains `text`.
    static bool Shows(const std::string& text) {
        for (const std::string& shown : engine::UiHarness::VisibleTexts())
            if (shown.find(text) != std::string::npos) return true;
        return false;
    }

    // The name alone forms the file name in a directory shared with other tests, so each picture
    // needs a name of its own.
    static void Shoot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
    }
};

} // namespace battlescenetest
