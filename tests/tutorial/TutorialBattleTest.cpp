/*
 * Plays the tutorial battle as a new player would and checks what each lesson shows. SetUp stores
 * the flags and the fire and fixes the random sequence before a test enters the battle. PlayUntil
 * then repeats PlayFrame, which taps talks on, uses the skill and the item when their lesson
 * allows it, and notes talks, hints and fire in the members. The long test judges those notes
 * after the run, when the moments themselves have passed. A test must set mCtr from Enter first,
 * since the helpers use it without checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "data/save/UserData.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/combat/EnemyStatus.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/tutorial/SeededRandom.h"
#include "tests/tutorial/TutorialHintProbe.h"
#include "tutorial/TutorialBattleCtr.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialEnemyStatus.h"
#include "ui/SerifDataLoader.h"
#include "ui/TutorialPanelController.h"
#include "ui/TutorialPanelWindow.h"

namespace {

using tutorialtest::PointsAt;

using tutorialtest::SeededRandom;

using State = TutorialBattleCtr::TutorialBattleState;

// The shipped new player (skill chip 1 and item chip 1 in their first slots) entering the tutorial
// battle as the tutorial quest list sends it, with step 1 pending.
class TutorialBattleTest : public battlescenetest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        RegisterTutorialComponents();
        for (int step = 1; step <= 5; ++step)
            engine::PreferenceStore::SetBool("KEY_TUTORIAL_" + std::to_string(step), true);
        UserData::SetTutorialNeedReward(false);
        UserData::Save();
        // The fire the item chip costs (the kills' drops would bring it too).
        Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_FIRE, 9));
        // Runs after the fire is stored; the amounts checked later count up from that 9.
        FooterMaterialHolder::Init();
        // A talk is recognised by its opening line, so each needs at least one line and no two may
        // open with the same text.
        for (const char* name : {"1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8", "1-9", "1-10", "1-11"})
            mFirstLines[SerifDataLoader::Load(name).front().text] = name;
        // Must be set before Enter, which expects the selector to pick the tutorial controller.
        BattleCtrSelecter::sIsTutorial = true;
        engine::Random::SetSource(std::make_unique<SeededRandom>());
    }

    // Throws when the controller is the wrong type, because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    TutorialBattleCtr& Enter() {
        BattleCtr& ctr = EnterBattle();
        auto* tutorial = dynamic_cast<TutorialBattleCtr*>(&ctr);
        if (tutorial == nullptr) throw engine::GameError("the selector kept the normal controller");
        return *tutorial;
    }

    engine::GameObject* TalkPanel() { return mCtr->GetViewParent().Find("TutorialPanel"); }

    // The line being read: the active window at sibling index 0 wins, otherwise the first active
    // one, left before right. Empty when no talk is up.
    std::string TalkLine() {
        engine::GameObject* panel = TalkPanel();
        if (panel == nullptr) return "";
        auto* talk = panel->GetComponent<TutorialPanelController>();
        for (TutorialPanelWindow* window : {&talk->GetLeftWindow(), &talk->GetRightWindow()}) {
            if (window->GetGameObject().IsActiveSelf() && window->GetGameObject().GetSiblingIndex() == 0)
                return window->GetText()->GetText();
        }
        for (TutorialPanelWindow* window : {&talk->GetLeftWindow(), &talk->GetRightWindow()}) {
            if (window->GetGameObject().IsActiveSelf()) return window->GetText()->GetText();
        }
        return "";
    }

    // Null when the battle is in a state that is not one of the tutorial's.
    State* Mode() { return dynamic_cast<State*>(mCtr->GetState()); }

    // One frame of a player who reads each line for a moment and taps on, and who does what the
    // lessons ask: the skill on its floor, the item once it is unlocked.
    void PlayFrame() {
        Step();
        engine::GameObject* panel = TalkPanel();
        if (panel != nullptr) {
            const std::string line = TalkLine();
            // A talk is noted once per panel. If the line is not a known opening yet, mLastPanel
            // stays as it was and the next frame tries again.
            if (panel != mLastPanel && mFirstLines.count(line) != 0) {
                mLastPanel = panel;
                mTalk = mFirstLines[line];
                mTalks.push_back(mTalk);
            }
            Observe();
            // One tap every 24 frames of open talk, 0.4 seconds at sixty frames a second.
            if ((mReadFrames += 1) >= 24) {
                mReadFrames = 0;
                if (engine::GameObject* touch = panel->Find("TouchPanel")) engine::UiHarness::Tap(*touch);
            }
            // While a talk is up the player does nothing else, so skill and item wait until it
            // closes.
            return;
        }
        mTalk.clear();
        // The skill again whenever it is ready: a skill can miss, and the floor waits for a hit.
        SkillButtonController& skill = *mCtr->GetSkillButtons().front();
        // The skill is tapped only while the fight stands still with a living enemy and talk 1-5
        // has been seen, so reaching the tap also proves that the floor waits.
        if (mCtr->GetNowFloor() == TutorialBattleCtr::SKILL_FLOOR && !mCtr->IsTicking() &&
            !skill.IsCooltime() && mCtr->GetEnemyActorController().IsAlive() && Seen("1-5")) {
            mSkillBeatStopped = true;
            engine::UiHarness::Tap(*mCtr->SkillButton());
        }
        if (mCtr->GetNowFloor() == TutorialBattleCtr::ITEM_FLOOR && Seen("1-7") && !mItemUsed) {
            if (mShots.insert("tutorial_battle_item_unlocked").second) Shoot("tutorial_battle_item_unlocked");
            // Hint and lock are read before the tap, since using the item may change both.
            mItemHint = PointsAt(mCtr->GetOnePoint(), mCtr->ItemButton());
            mItemUnlocked = !mCtr->GetItemButtons().front()->IsForceDisable();
            mItemUsed = true;
            engine::UiHarness::Tap(*mCtr->ItemButton());
        }
    }

    void Observe() {
        // The fire after each floor's kill, as the kill talk shows it.
        if (!mTalk.empty() && mFireAtTalk.count(mTalk) == 0)
            mFireAtTalk[mTalk] = FooterMaterialHolder::GetFooterMaterials().front();
        // A look at each lesson while its hint is up.
        const auto shoot = [&](bool hinted, const std::string& shot) {
            // `hinted` is tested first, so a frame without the hint does not use up the shot's
            // name; the insert then lets each picture be taken once.
            if (hinted && mShots.insert(shot).second) {
                StepFrames(50);
                Shoot(shot);
            }
        };
        shoot(mTalk == "1-5" && mCtr->GetOnePoint() != nullptr, "tutorial_battle_skill");
        shoot(mTalk == "1-6" && Mode()->GetOnePoint() != nullptr, "tutorial_battle_mp");
        shoot(mTalk == "1-8" && mCtr->GetOnePoint() != nullptr, "tutorial_battle_item");
        shoot(mTalk == "1-11" && Mode()->GetOnePoint() != nullptr, "tutorial_battle_boss");
        // Or-ing keeps a hint seen in any frame of the talk, as it need not be up from the first
        // line. Some lessons hang their hint on the controller and others on the current state, so
        // the two sources differ by talk.
        if (mTalk == "1-5") mHints["skill"] |= PointsAt(mCtr->GetOnePoint(), mCtr->SkillButton());
        if (mTalk == "1-4")
            mHints["fire after a kill"] |= PointsAt(Mode()->GetOnePoint(), mCtr->FireMaterial());
        if (mTalk == "1-6") mHints["mp"] |= PointsAt(Mode()->GetOnePoint(), mCtr->MpGauge());
        if (mTalk == "1-8")
            mHints["fire after an item"] |= PointsAt(mCtr->GetOnePoint(), mCtr->FireMaterial());
        if (mTalk == "1-11") mHints["stamina"] |= PointsAt(Mode()->GetOnePoint(), mCtr->Stamina());
        // Overwritten each frame, so the last frame observed in talk 1-7 decides.
        if (mTalk == "1-7") mStoppedAtTheHit = !mCtr->IsTicking();
    }

    bool Seen(const std::string& talk) const {
        return std::find(mTalks.begin(), mTalks.end(), talk) != mTalks.end();
    }

    // Checks the condition before each frame and once more after the last. The limit counts calls
    // of PlayFrame, so 240 seconds are 14400 calls, and the extra frames stepped for a picture are
    // not counted.
    template <class Until>
    bool PlayUntil(Until until, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (until()) return true;
            PlayFrame();
        }
        return until();
    }

    TutorialBattleCtr* mCtr = nullptr;
    std::map<std::string, std::string> mFirstLines;
    std::vector<std::string> mTalks;
    std::string mTalk;
    // Only compared with the current panel, never followed, so it may outlive the panel it names.
    engine::GameObject* mLastPanel = nullptr;
    int mReadFrames = 0;
    std::map<std::string, bool> mHints;
    std::set<std::string> mShots;
    std::map<std::string, int64_t> mFireAtTalk;
    bool mSkillBeatStopped = false;
    bool mItemUsed = false;
    bool mItemHint = false;
    bool mItemUnlocked = false;
    bool mStoppedAtTheHit = false;
};

TEST_F(TutorialBattleTest, StartLocksEveryButtonAndFightsTheTutorialsOwnStage) {
    mCtr = &Enter();
    for (SkillButtonController* button : mCtr->GetSkillButtons())
        EXPECT_TRUE(button->IsForceDisable());
    for (ItemButtonController* button : mCtr->GetItemButtons())
        EXPECT_TRUE(button->IsForceDisable());
    // The lock is not silence or panic: their covers stay down.
    EXPECT_FALSE(mCtr->GetSkillBlockPanel()->IsActiveSelf());
    EXPECT_FALSE(mCtr->GetItemBlockPanel()->IsActiveSelf());
    ASSERT_NE(Mode(), nullptr);
    EXPECT_EQ(mCtr->GetBossFloor(), TutorialBattleCtr::BOSS_FLOOR);
    // Gives the first enemy time to appear before it is examined.
    RunSeconds(0.7f);
    // Every enemy shows level 1; the floor-1 dummy never attacks.
    ASSERT_NE(mCtr->GetEnemy(), nullptr);
    EXPECT_EQ(mCtr->GetEnemy()->GetLevel(), 1);
    EXPECT_EQ(mCtr->GetEnemy()->GetName(), TutorialEnemyStatus::DUMMY_NAME);
    EXPECT_GT(mCtr->GetEnemy()->GetStatus().atkSpeed, 1e30f);

    // The stage button only shows the locked-during-tutorial notice.
    ClearSounds();
    mCtr->OnClickStageButton();
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Define::SOUND_BUTTON}));
    EXPECT_FALSE(mCtr->IsPartyGameOver());
}

TEST_F(TutorialBattleTest, FiveFloorsOfLessonsEndInTheStepsCompletionAndTheMenu) {
    mCtr = &Enter();
    ASSERT_TRUE(PlayUntil([&] { return !UserData::Tutorial1(); }, 240.0f))
        << "reached floor " << mCtr->GetNowFloor() << " after talks " << ::testing::PrintToString(mTalks);
    // Compares the whole list, so a talk that is skipped, repeated or out of order fails.
    EXPECT_EQ(mTalks, (std::vector<std::string>{"1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8", "1-9",
                                                "1-10", "1-11"}));
    for (const char* hint : {"skill", "fire after a kill", "mp", "fire after an item", "stamina"})
        EXPECT_TRUE(mHints[hint]) << "no hint at the " << hint;
    EXPECT_TRUE(mSkillBeatStopped) << "floor 3 waits for the skill";
    EXPECT_TRUE(mStoppedAtTheHit) << "the dummy's hit stops the fight";
    EXPECT_TRUE(mItemUnlocked);
    // Three fire a kill: floor 2's talk comes after two kills, floor 3's after three.
    EXPECT_EQ(mFireAtTalk["1-4"], 9 + 2 * TutorialBattleCtr::DROP_NUM);
    // At three a kill that makes 9 + 6 = 15 for talk 1-4 and 9 + 9 = 18 for talk 1-6. The item is
    // used only after talk 1-7, so its cost is in neither.
    EXPECT_EQ(mFireAtTalk["1-6"], 9 + 3 * TutorialBattleCtr::DROP_NUM);
    EXPECT_TRUE(mItemHint);
    EXPECT_EQ(mCtr->GetOnePoint(), nullptr);

    // The flags are saved at once, the reward booked, and the menu follows half a second later.
    const std::filesystem::path file = engine::PreferenceStore::GetFile();
    // Emptying the store and loading the file again makes the checks below read what was saved,
    // not what is in memory.
    engine::PreferenceStore::Reset();
    engine::PreferenceStore::Load(file);
    EXPECT_FALSE(UserData::Tutorial1());
    EXPECT_FALSE(UserData::TutorialNeedReward());
    EXPECT_TRUE(UserData::Tutorial2());
    // Just over the half second, so the scene change has been asked for by the next check.
    RunSeconds(0.6f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
