// The game played on after the tutorial, like a player, against the development server and the
// shipped data: a stage to its first clear, a level-up and a grade-up in the menu and a quest.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/startup/FirstStartChain.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tests/tutorial/PlayerScript.h"
#include "tests/tutorial/SeededRandom.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialReward.h"

namespace {

using playtest::Key;
using tutorialtest::SeededRandom;

class PlayOn : public playtest::PlayerScript {
protected:
    void SetUp() override {
        PlayerScript::SetUp();
        mShotPrefix = "PlayOn";
    }

    // The state a new player is in after the tutorial's farewell, made by the game's own code: the
    // first start names the player with every step done, the five step rewards are granted by the
    // tutorial's reward code on the menu, and the hub, finding no step left, plays the farewell
    // (full stamina, the finish date, the end bonus) into the ordinary menu. What the steps did
    // with the menu's screens on the way (a guided level-up, a talent, a recruit, a purchase) is
    // not replayed; the one continuous play-through goes through them for real.
    void FinishTheTutorial(const std::string& name) {
        FirstStartChain::SetStarter(
            [name](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& listener) {
                GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
                game.name = name;
                MyDatabase::Require<GameTransactionTable>().Update();
                for (int step = TutorialFlags::FIRST_STEP; step <= TutorialFlags::LAST_STEP; ++step)
                    TutorialFlags::SetDone(step);
                UserData::Save();
                listener.OnFinish();
            });
        Boot();
        ASSERT_TRUE(RunUntil([] { return Menu() != nullptr; }));
        for (int step = TutorialFlags::FIRST_STEP; step <= TutorialFlags::LAST_STEP; ++step)
            TutorialReward::GetTutorial(step, *Menu());
        ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 10)) << "the farewell talk";
        ASSERT_TRUE(PlayUntil([] { return TalkPanel() == nullptr; }, 60));
        const engine::Ref<MainMenuCtr> tutorialMenu(*Menu());
        for (int notice = 0; notice < 4; ++notice) {
            SeeAndTap(TextManager::Get(Key::LABEL_OK));
            if (notice == 3) Milestone("farewell");
            TapText(TextManager::Get(Key::LABEL_OK));
            StepOne();
        }
        // The same scene again, loaded afresh.
        ASSERT_TRUE(PlayUntil([&] { return !tutorialMenu.IsAlive() && Menu() != nullptr; }, 10));
    }
};

TEST_F(PlayOn, AfterTheTutorialAStageALevelUpAGradeUpAndAQuest) {
    engine::Random::SetSource(std::make_unique<SeededRandom>());
    ASSERT_NO_FATAL_FAILURE(FinishTheTutorial("ミオ"));
    ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    Milestone("menu");
    ASSERT_NO_FATAL_FAILURE(ClearFirstStage());
    ASSERT_NO_FATAL_FAILURE(LevelUpEquipment());
    ASSERT_NO_FATAL_FAILURE(GradeUpEquipment());
    ASSERT_NO_FATAL_FAILURE(ClearAQuest());
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
