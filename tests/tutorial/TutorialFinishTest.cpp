/*
 * Follows the end of the tutorial from TutorialFinish::Start to the reloaded main menu. Start
 * saves the stamina and finish date at once; a talk, four notices and the reload come after it,
 * and the second notice's button grants the bonus. The tests advance this frame by frame and
 * compare what is stored, shown and played at each stage. The second test stops on the first
 * notice to pin what has been saved by then.
 */
#include "tutorial/TutorialFinish.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "tests/app/AppScreenshot.h"
#include "tests/tutorial/TutorialFixture.h"
#include "ui/SerifDataLoader.h"

namespace tutorialtest {
namespace {

class TutorialFinishTest : public TutorialTest {
protected:
    // The fade manager is a scene singleton, so the old registration is dropped before a new one
    // is created. TearDown drops it again so that the next test does not inherit it.
    void SetUp() override {
        TutorialTest::SetUp();
        SceneSingleton<FadeManager>::Reset();
        engine::GameObject::Create("FadeManager").AddComponent<FadeManager>();
        // A stand-in for the menu scene, so the reload is seen without building the real menu.
        Env().WriteAsset("Scenes/MainMenu.json", R"({"objects": [{"name": "FreshMenu"}]})");
    }
    void TearDown() override {
        SceneSingleton<FadeManager>::Reset();
        TutorialTest::TearDown();
    }

    static std::string Text(TextManager::KEY key) { return TextManager::Get(key); }
    static bool Shown(const std::string& text) { return engine::UiHarness::FindByText(text) != nullptr; }
};

TEST_F(TutorialFinishTest, WritesStaminaAndTheClockDateBeforeTheTalkThenFourNoticesAndAStraightReload) {
    using KEY = TextManager::KEY;
    // Any value below the maximum works; it makes the refill visible in the stored game.
    Game().stamina = 3;
    RunningClock(NOW);
    TestPlayCtr& ctr = MakeScene(true);
    ASSERT_TRUE(ctr.IsTutorial());
    // A marker value: going through the loading scene would overwrite it, and the last check
    // expects it unchanged.
    LoadingCtr::sNextSceneName = "untouched";
    ClearSounds();

    TutorialFinish::Start(ctr);
    EXPECT_FALSE(ctr.IsTutorial()) << "the footer stops locking at once";
    EXPECT_EQ(StoredGame().stamina, Define::MAX_STAMINA_PT);
    EXPECT_EQ(StoredGame().tutorialFinishDate, NOW) << "the game clock's time, not the device's";
    EXPECT_EQ(TalkLine(), "") << "the talk starts a second later";

    EXPECT_EQ(FinishTalk(), ShownLines("6-1"));
    // The fixture stocks 7 of each item, so the bonus takes the six element materials to 5007 and
    // the gold coin to 57.
    const std::map<int, int64_t> before = StoredStock();
    struct Notice {
        KEY title;
        KEY message;
    };
    const Notice notices[] = {{KEY::LABEL_TUTORIAL_FINISH_1, KEY::DESC_TUTORIAL_FINISH_1},
                              {KEY::LABEL_TUTORIAL_FINISH_2, KEY::DESC_TUTORIAL_FINISH_2},
                              {KEY::LABEL_TUTORIAL_FINISH_3, KEY::DESC_TUTORIAL_FINISH_3},
                              {KEY::LABEL_TUTORIAL_FINISH_4, KEY::DESC_TUTORIAL_FINISH_4}};
    // The stock is read before the pass taps its button. The tap at the end of pass n = 1 grants
    // the bonus, so n = 2 is the first pass to see it, and n = 3 proves that it is not granted
    // twice. The sounds were cleared before Start, hence exactly n + 1 chimes.
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("notice " + std::to_string(n + 1));
        Step();
        EXPECT_TRUE(Shown(Text(notices[n].title)));
        EXPECT_TRUE(Shown(Text(notices[n].message)));
        EXPECT_EQ(SoundCount(Define::SOUND_PINPON), n + 1);
        std::map<int, int64_t> expected = before;
        if (n >= 2) {
            for (int i = 0; i < 6; ++i)
                expected[Define::DB_EX_ITEM_ID_FIRE + i] += 5000;
            expected[Define::DB_EX_ITEM_ID_GOLD_COIN] += 50;
        }
        EXPECT_EQ(StoredStock(), expected) << "the bonus comes with the second notice's button";
        StepFrames(30);
        if (n == 1) apptest::Screenshot("TutorialFinish_notice2");
        TapText(Text(KEY::LABEL_OK));
        EXPECT_FALSE(Shown(Text(notices[n].title)));
    }
    EXPECT_EQ(HeaderText("Coin"), std::to_string(before.at(Define::DB_EX_ITEM_ID_GOLD_COIN) + 50));
    // The last button does not switch scenes on the spot; the menu becomes active within the next
    // 70 frames.
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "PlayTest");
    StepFrames(70);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainMenu");
    EXPECT_EQ(LoadingCtr::sNextSceneName, "untouched") << "no loading scene on the way";
}

// Start has already stored the finish date, while the bonus waits for a button that is never
// tapped here. The stock must therefore equal the snapshot taken before Start.
TEST_F(TutorialFinishTest, AStopDuringTheFarewellLeavesAFinishedTutorialWithoutTheBonus) {
    RunningClock(NOW);
    TestPlayCtr& ctr = MakeScene(true);
    const std::map<int, int64_t> before = StoredStock();
    TutorialFinish::Start(ctr);
    FinishTalk();
    Step();
    // The app stops here, on the first notice; what the next start reads:
    EXPECT_FALSE(StoredGame().tutorialFinishDate.empty());
    EXPECT_EQ(StoredStock(), before);
}

} // namespace
} // namespace tutorialtest
