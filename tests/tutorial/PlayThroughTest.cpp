// The whole game played headless like a player against the development server and the shipped
// data: a first start with its terms, registration and name, the tutorial's battle, back in the menu.
#include <memory>

#include <gtest/gtest.h>

#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "tests/tutorial/PlayThroughFixture.h"
#include "tutorial/TutorialBattleCtr.h"

namespace {

using engine::UiHarness;
using tutorialtest::SeededRandom;

class PlayThrough : public playtest::PlayThroughFixture {};

TEST_F(PlayThrough, AFirstStartRegistersNamesAndReachesTheTutorialInTheMenu) {
    engine::Random::SetSource(std::make_unique<SeededRandom>());
    Boot();
    FirstStart("ミオ");
    ASSERT_TRUE(RunUntilScene(Define::SCENE_MAIN_MENU));
    StepFrames(90);
    Milestone("menu");
    const GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
    EXPECT_EQ(game.name, "ミオ");
    EXPECT_TRUE(game.tutorialFinishDate.empty());

    // The hub's talk, then its quest button, the list's first quest and the tutorial battle.
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 10));
    Milestone("tutorial-hub");
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() == nullptr; }, 60));
    StepFrames(30);
    UiHarness::TapPath("Canvas/Menu/Background/Panel1/Button5");
    StepFrames(40);
    Milestone("tutorial-quests");
    UiHarness::TapPath("Canvas/ViewParent/TutorialQuestSelectDialog/Panel/Stages/Panel1/Stage1");
    StepFrames(5);
    UiHarness::TapPath("Canvas/ViewParent/TutorialQuestSelectDialog/Panel/PositiveButton");
    ASSERT_TRUE(RunUntilScene(Define::SCENE_BATTLE));
    ASSERT_TRUE(
        PlayUntil([] { return engine::SceneManager::FindObjectOfType<TutorialBattleCtr>() != nullptr; }, 10));
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 10));
    Milestone("tutorial-battle");
    ASSERT_TRUE(PlayUntil([] { return !UserData::Tutorial1(); }, 300)) << "the tutorial battle did not end";
    Milestone("tutorial-battle-won");
    ASSERT_TRUE(
        PlayUntil([&] { return engine::SceneManager::GetActiveSceneName() == Define::SCENE_MAIN_MENU; }, 30));
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 10));
    Milestone("menu-after-the-battle");
    EXPECT_TRUE(UserData::Tutorial2()) << "the level-up step comes next";
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
