/*
 * Drives the tutorial's quest list, opened from the quest button of the main menu hub. The stored
 * step flags decide which quests are marked done and which one can start; pressing a quest fills
 * the text panel and, for the startable one, enables the start button. Starting quest 1 leaves for
 * the battle through the loading scene, while quest 2 switches the menu's state without leaving
 * it. BattleCtrSelecter::sIsTutorial is static and outlives a scene, so the fixture clears it
 * around each test.
 */
#include "tutorial/TutorialQuestSelectDialogController.h"

#include <gtest/gtest.h>

#include "battle/BattleCtrSelecter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/SceneSingleton.h"
#include "menu/stage/SubLayoutStagePanel.h"
#include "tests/tutorial/TutorialMenuFixture.h"
#include "tutorial/Tutorial2MenuStateMain.h"
#include "tutorial/TutorialAllMenuStateMain.h"

namespace tutorialtest {
namespace {

// The dialog is found by this path while it is open, so a failed lookup is how the tests tell that
// it has closed.
constexpr const char* LIST = "Canvas/ViewParent/TutorialQuestSelectDialog";

class TutorialQuestListTest : public TutorialMenuTest {
protected:
    // The base fixture has to be set up first, as it prepares the environment the fade manager is
    // created in. Both ways of starting a quest that are tested here involve a fade.
    void SetUp() override {
        TutorialMenuTest::SetUp();
        SceneSingleton<FadeManager>::Reset();
        engine::GameObject& fader = engine::GameObject::Create("FadeManager");
        fader.AddComponent<FadeManager>();
        BattleCtrSelecter::sIsTutorial = false;
    }
    void TearDown() override {
        BattleCtrSelecter::sIsTutorial = false;
        SceneSingleton<FadeManager>::Reset();
        TutorialMenuTest::TearDown();
    }

    // The hub with `steps`, its talk through, and the list opened from its quest button.
    TutorialQuestSelectDialogController& OpenList(const std::string& steps) {
        // The flags are saved before the menu opens so that the hub starts from them. The talk has
        // to be tapped through before the quest button is used.
        SetFlags(steps, false);
        OpenMenu();
        FinishTalk();
        Tap(std::string(PANEL1) + "/Button5");
        Step();
        return *engine::UiHarness::Get(LIST).GetComponent<TutorialQuestSelectDialogController>();
    }
    // Quest ids start at 1 and fill panels of four: id 4 gives (4 - 1) / 4 + 1 = 1 and 3 % 4 + 1 =
    // 4, so Panel1/Stage4, while id 5 gives Panel2/Stage1.
    static std::string QuestButton(int id) {
        return std::string(LIST) + "/Panel/Stages/Panel" + std::to_string((id - 1) / 4 + 1) + "/Stage" +
               std::to_string((id - 1) % 4 + 1);
    }
    void PressQuest(int id) {
        Tap(QuestButton(id));
        Step();
    }
    // Reads all five rows, unused ones included, so a comparison also catches text where a row
    // should be blank.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i)
            out.push_back(engine::UiHarness::ReadText(
                engine::UiHarness::Get(std::string(LIST) + "/Panel/TextPanel/Spec" + std::to_string(i))));
        return out;
    }
    // The button's Image child is the done mark, and its own active flag tells whether the quest
    // is finished.
    static bool Done(int id) { return engine::UiHarness::Get(QuestButton(id) + "/Image").IsActiveSelf(); }
};

// A '1' in the flags means pending, and the first one picks the quest. "00111" marks quests 1 and
// 2 done and makes 3 selectable, although 4 and 5 are pending as well.
TEST_F(TutorialQuestListTest, EachFlagSetMarksTheDoneQuestsAndPointsAtTheFirstPendingOne) {
    struct Case {
        const char* steps;
        int selectable;
    };
    for (const Case& c : {Case{"11111", 1}, Case{"00111", 3}, Case{"00001", 5}}) {
        SCOPED_TRACE(c.steps);
        TutorialQuestSelectDialogController& list = OpenList(c.steps);
        EXPECT_EQ(list.GetSelectableId(), c.selectable);
        ASSERT_EQ(list.GetQuestPanelList().size(), 2u);
        EXPECT_EQ(engine::UiHarness::Get(QuestButton(4)).IsActiveSelf(), true);
        EXPECT_EQ(engine::UiHarness::Get(QuestButton(5)).IsActiveSelf(), true) << "quest 5 alone on panel 2";
        // There are five quests, so the slot that would hold a sixth stays hidden.
        EXPECT_FALSE(
            engine::UiHarness::Get(std::string(LIST) + "/Panel/Stages/Panel2/Stage2").IsActiveSelf());
        for (int id = 1; id <= 5; ++id)
            EXPECT_EQ(Done(id), c.steps[id - 1] == '0') << "quest " << id;
        EXPECT_TRUE(Points(list.GetOnePoint(), QuestButton(c.selectable)));
        EXPECT_FALSE(list.GetStartButton().IsInteractableSelf());
        // The next case needs a newly opened menu, since the flags are set before opening it.
        LeaveMenu();
    }
}

// Quest 3 comes first because it is pending but not next: its texts must appear while the start
// button stays off and the hint stays on quest 1. Pressing quest 1 then enables the button and
// moves the hint to it.
TEST_F(TutorialQuestListTest, AQuestShowsItsTextsAndOnlyThePendingOneCanStart) {
    TutorialQuestSelectDialogController& list = OpenList("11111");
    ClearSounds();
    PressQuest(3);
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    EXPECT_EQ(
        engine::UiHarness::ReadText(engine::UiHarness::Get(std::string(LIST) + "/Panel/TextPanel/Label")),
        "はじめての成長");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"秘められた才能に目覚めよう！", "報酬 経験値20ポイント",
                                                 "獲得コイン 2枚", "有効期限 なし", ""}));
    EXPECT_FALSE(list.GetStartButton().IsInteractableSelf());
    EXPECT_TRUE(Points(list.GetOnePoint(), QuestButton(1))) << "the hint stays on the quest to start";

    PressQuest(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"敵レベル1～  ボス階層5", "基本的な戦い方を覚えよう！",
                                                 "報酬 基本6素材×100、マルチ強化石×2", "獲得コイン 2枚",
                                                 "有効期限 なし"}));
    EXPECT_TRUE(list.GetStartButton().IsInteractableSelf());
    EXPECT_TRUE(Points(list.GetOnePoint(), std::string(LIST) + "/Panel/PositiveButton"));
    // Quest 1 begins with a line for enemy level and boss floor, which pushes its description down
    // to the second row. That is why the colour is checked on Spec2 here.
    const auto spec =
        engine::UiHarness::Get(std::string(LIST) + "/Panel/TextPanel/Spec2").GetComponent<engine::Text>();
    EXPECT_EQ(spec->GetColor(), TutorialQuestSelectDialogController::DESC_COLOR)
        << "the description's colour";
}

// The first checks follow the tap with no frame in between, so the flag, the next scene and the
// sound must all be set by the press itself. The dialog is gone one frame later, and the loading
// scene is active within 70 more.
TEST_F(TutorialQuestListTest, QuestOneStartsTheTutorialBattleThroughTheLoadingScene) {
    OpenList("11111");
    PressQuest(1);
    // Cleared so that the battle scene's name can only have come from this press.
    LoadingCtr::sNextSceneName = "";
    ClearSounds();
    Tap(std::string(LIST) + "/Panel/PositiveButton");
    EXPECT_TRUE(BattleCtrSelecter::sIsTutorial) << "set before the scene changes";
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_BATTLE);
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    EXPECT_FALSE(TutorialAllMenuStateMain::Instance().GetOnePoint().IsShown()) << "the hub's hint went";
    Step();
    EXPECT_EQ(engine::UiHarness::Find(LIST), nullptr);
    StepFrames(70);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), Define::SCENE_LOADING);
}

// The handler is called directly, twice within one frame, while the dialog still exists. The
// second call must do nothing, which the single button sound proves.
TEST_F(TutorialQuestListTest, QuestTwoFadesInPlaceIntoTheStepAndASecondPressIsIgnored) {
    TutorialQuestSelectDialogController& list = OpenList("01111");
    PressQuest(2);
    ClearSounds();
    list.OnClickStartButton();
    list.OnClickStartButton();
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON}) << "one press only";
    EXPECT_FALSE(BattleCtrSelecter::sIsTutorial);
    EXPECT_EQ(Menu().GetState(), &Tutorial2MenuStateMain::Instance());
    EXPECT_TRUE(FadeManager::Instance()->IsEnabled()) << "the dummy fade runs";
    // Quest 1 reaches its new scene in about 70 frames, so 150 leave ample time for an unwanted
    // scene change to show.
    StepFrames(150);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainMenu") << "no scene change";
}

// Quest 1 is selected first, so closing has a pending choice to discard: the tutorial battle flag
// must stay false and the hub's hint must still point at the quest button.
TEST_F(TutorialQuestListTest, ClosingTheListKeepsTheHubAsItWas) {
    OpenList("11111");
    PressQuest(1);
    Tap(std::string(LIST) + "/Panel/NegativeButton");
    Step();
    EXPECT_EQ(engine::UiHarness::Find(LIST), nullptr);
    EXPECT_EQ(Menu().GetState(), &TutorialAllMenuStateMain::Instance());
    EXPECT_TRUE(Points(TutorialAllMenuStateMain::Instance().GetOnePoint(), std::string(PANEL1) + "/Button5"));
    EXPECT_FALSE(BattleCtrSelecter::sIsTutorial);
    Tap(std::string(PANEL1) + "/Button5");
    Step();
    EXPECT_NE(engine::UiHarness::Find(LIST), nullptr) << "the list opens again";
}

// Captures the list with two quests done, before and after a press on the startable one, which
// fills the texts and moves the hint. The 40 frames before each picture let the screen move on
// from the last input.
TEST_F(TutorialQuestListTest, ScreenshotOfTheQuestList) {
    OpenList("00111");
    StepFrames(40);
    Screenshot("TutorialQuestList");
    PressQuest(3);
    StepFrames(40);
    Screenshot("TutorialQuestList_selected");
}

} // namespace
} // namespace tutorialtest
