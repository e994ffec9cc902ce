/*
 * Drives the menu through its own methods and through taps on the loaded scene, then checks state,
 * panel positions and button routing. One state fills the first panel and another the second, and
 * moving between them starts a slide of two tenths of a second whose positions are compared frame
 * by frame. RecordingState stands in for a real state where the question is which clicks the menu
 * forwards. Each test begins with OpenMenu, which loads the scene and supplies the menu that the
 * later calls act on.
 */
#include "menu/mainmenu/MainMenuCtr.h"

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "menu/mainmenu/AbstractMenuState.h"
#include "menu/mainmenu/MenuStateEquip.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "menu/mainmenu/MenuStateSkillChip.h"
#include "menu/mainmenu/PlaceholderTutorialHubState.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"

namespace mainmenutest {
namespace {

// A state that records what the menu asks of it.
class RecordingState : public AbstractMenuState {
public:
    // Each handler only appends a tag, so comparing mCalls with a list checks the order of calls
    // and also that nothing else was forwarded.
    void Enter(MainMenuCtr&) override { mCalls.push_back("enter"); }
    void Exit(MainMenuCtr&) override { mCalls.push_back("exit"); }
    std::optional<std::string> GetGuideText() override { return "ガイド"; }
    // The list is returned by value, so a later change to mButtons reaches the panel only when the
    // menu asks for the list again.
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override { return mButtons; }
    int GetIndex() override { return mIndex; }
    void OnClickMainMenuButton1(MainMenuCtr&) override { mCalls.push_back("1"); }
    void OnClickMainMenuButton2(MainMenuCtr&) override { mCalls.push_back("2"); }
    void OnClickMainMenuButton3(MainMenuCtr&) override { mCalls.push_back("3"); }
    void OnClickMainMenuButton4(MainMenuCtr&) override { mCalls.push_back("4"); }
    void OnClickMainMenuButton5(MainMenuCtr&) override { mCalls.push_back("5"); }
    void OnClickMainMenuButton6(MainMenuCtr&) override { mCalls.push_back("6"); }
    void OnClickMainMenuButtonBack(MainMenuCtr&) override { mCalls.push_back("back"); }
    void OnClickStaminaButton(MainMenuCtr&) override { mCalls.push_back("stamina"); }
    void OnClickBonusButton(MainMenuCtr&) override { mCalls.push_back("bonus"); }
    void OnClickDoubleGetButton(MainMenuCtr&) override { mCalls.push_back("doubleget"); }

    std::vector<std::string> mCalls;
    // Five entries for a panel of six buttons leave the last one without an entry, and the false
    // flag on the second gives a button that is visible but must not respond.
    std::vector<MainMenuButtonManager::Info> mButtons{
        {"一", true}, {"二", false}, {"三", true}, {"四", true}, {"五", true}};
    // The index picks the panel: 1 puts the entries on Panel2 and makes the menu slide there from
    // the top panel, while 0 uses Panel1.
    int mIndex = 1;
};

class MainMenuCtrTest : public MainMenuTest {};

// The button needs a child named "Text", because the result of Find is dereferenced without a
// check.
std::string Caption(const engine::Button& button) {
    return engine::UiHarness::ReadText(*button.GetGameObject().Find("Text"));
}

TEST_F(MainMenuCtrTest, OpensOnTheTopPanelWithItsSixButtonsReadyAtOnce) {
    MainMenuCtr& menu = OpenMenu();
    EXPECT_EQ(menu.GetState(), &MenuStateMain::Instance());
    // Opening places the panels directly at rest; a slide here would make the menu ignore the
    // first taps.
    EXPECT_FALSE(menu.IsAnimation());
    std::vector<std::string> captions;
    for (engine::Button* button : menu.GetButtonManager().GetButtons1()) {
        EXPECT_TRUE(button->GetGameObject().IsActiveInHierarchy());
        captions.push_back(Caption(*button));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"装備", "スキルチップ", "アイテムチップ", "仲間",
                                                  "クエスト", "ショップ"}));
    EXPECT_EQ(AnchoredX("Panel1"), 24);
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Panel2").IsActiveSelf());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Shadow").IsActiveSelf());
    EXPECT_EQ(DialogCount(), 0);
}

// Positions along x and the shade's alpha after each frame of a slide.
struct SlideFrame {
    float panel1, panel2, other, guide, back, alpha;
};

// The x values are compared exactly because the slide writes whole numbers. Only the alpha keeps
// its fraction and needs a tolerance.
void ExpectFrame(const SlideFrame& want, const std::string& where) {
    const auto x = [](const char* path) {
        return engine::UiHarness::Get(std::string(BG) + "/" + path).Rect().GetAnchoredPosition().x;
    };
    EXPECT_EQ(x("Panel1"), want.panel1) << where;
    EXPECT_EQ(x("Panel2"), want.panel2) << where;
    EXPECT_EQ(x("OtherMenuPanel"), want.other) << where;
    EXPECT_EQ(x("SubGuide"), want.guide) << where;
    EXPECT_EQ(x("BackButton"), want.back) << where;
    const auto* shade = engine::UiHarness::Get(std::string(BG) + "/Shadow").GetComponent<engine::Image>();
    EXPECT_NEAR(shade->GetColor().a, want.alpha, 1e-6f) << where;
}

TEST_F(MainMenuCtrTest, SlidesToTheSubPanelFrameByFrameInTwoTenthsOfASecond) {
    MainMenuCtr& menu = OpenMenu();
    // One step is 0.031 / 0.2 = 0.155 of the slide, which leaves a fraction in every position.
    // Panel1 travels 480 units from 24 to -456, so the first step gives 24 - 74.4 = -50.4, written
    // as -50, and the alpha is 0.32 * 0.155 = 0.0496.
    constexpr float DT = 0.031f;
    Step(DT);
    Tap(std::string(BG) + "/Panel1/Button1");
    // The first frame is written at the click.
    const std::vector<SlideFrame> frames = {
        {24, -456, -24, 496, 256, 0.0f},
        // t = 0.031: l = 0.155; fractions cut toward zero.
        {-50, -381, 50, 415, 212, 0.0496f},
        // t = 0.062: l = 0.31.
        {-124, -307, 124, 334, 169, 0.0992f},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Entry 0 is checked before any time passes, so the tap itself must already have set the
        // starting positions.
        if (i > 0) Step(DT);
        ExpectFrame(frames[i], "frame " + std::to_string(i));
        EXPECT_TRUE(menu.IsAnimation());
    }
    // t reaches 0.2 at the seventh frame after the click (0.217); the one before it still moves.
    Step(DT, DT);
    // With the two steps of the loop, these four bring t to 6 * 0.031 = 0.186, still short of the
    // end.
    Step(DT, DT);
    Step(DT, DT);
    Step(DT, DT);
    EXPECT_TRUE(menu.IsAnimation());
    Step(DT);
    // At t = 0.217 the progress has to stop at 1; carried on to 1.085 it would push the panels
    // past their resting places.
    ExpectFrame({-456, 24, 456, -24, -24, 0.32f}, "end");
    EXPECT_FALSE(menu.IsAnimation());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Panel1").IsActiveSelf());
    EXPECT_TRUE(engine::UiHarness::Get(std::string(BG) + "/Shadow").IsActiveSelf());
    EXPECT_EQ(engine::UiHarness::ReadText(engine::UiHarness::Get(std::string(BG) + "/SubGuide/Text")),
              "装備");
}

TEST_F(MainMenuCtrTest, SlidesBackToTheTopPanelAndTruncatesTowardZero) {
    MainMenuCtr& menu = OpenMenu();
    // Calling NextState directly reaches the sub panel without a tap, and the twenty frames let
    // that slide finish so the return starts from rest.
    menu.NextState(MenuStateEquip::Instance());
    StepFrames(20);
    ASSERT_FALSE(menu.IsAnimation());
    // This step makes one value fall between -1 and 0, where cutting toward zero and rounding down
    // differ: rounding down would give -1 for the back button and -416 for the top panel.
    constexpr float DT = 0.0168f;
    Step(DT);
    Tap(std::string(BG) + "/BackButton");
    EXPECT_EQ(menu.GetState(), &MenuStateMain::Instance());
    Step(DT);
    // l = 0.084: the back button's -0.48 becomes 0 and the top panel's -415.68 becomes -415.
    ExpectFrame({-415, -16, 415, 19, 0, 0.29312f}, "frame 1");
    // Sixteen steps in all make 0.2688 seconds, beyond the 0.2 the slide takes.
    StepFrames(15, DT);
    ExpectFrame({24, -456, -24, 496, 256, 0.0f}, "end");
    EXPECT_FALSE(menu.IsAnimation());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Panel2").IsActiveSelf());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Shadow").IsActiveSelf());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/SubGuide").IsActiveSelf());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/BackButton").IsActiveSelf());
}

TEST_F(MainMenuCtrTest, PanelButtonsWaitForTheSlideButTheAdButtonsDoNot) {
    // Stamina below the maximum keeps the stamina button on screen, so the tap on it further down
    // has a target.
    SetGame([](GameTransactionData& game) { game.stamina = 10; });
    MainMenuCtr& menu = OpenMenu();
    RecordingState state;
    menu.NextState(state);
    Step();
    ASSERT_TRUE(menu.IsAnimation());
    for (int i = 1; i <= 5; ++i)
        Tap(std::string(BG) + "/Panel2/Button" + std::to_string(i));
    // These three are called directly rather than tapped, which shows that the menu's own methods
    // refuse to act during a slide.
    menu.OnClickMainMenuButtonBack();
    menu.OnClickExitButton();
    menu.OnClickStageButton();
    Tap(std::string(BG) + "/OtherMenuPanel/StaminaButton");
    Tap(std::string(BG) + "/OtherMenuPanel/DoubleGetButton");
    // The taps on the five panel buttons leave no tag, and the zero dialog count below covers the
    // stage button, which would otherwise have opened something.
    EXPECT_EQ(state.mCalls, (std::vector<std::string>{"enter", "stamina", "doubleget"}));
    EXPECT_EQ(DialogCount(), 0);
    StepFrames(15);
    ASSERT_FALSE(menu.IsAnimation());
    // Clearing drops the tags gathered during the slide, so the next comparison holds only clicks
    // made at rest.
    state.mCalls.clear();
    Tap(std::string(BG) + "/Panel2/Button1");
    Tap(std::string(BG) + "/Panel2/Button2");
    // The shade beside the sub panel.
    engine::UiHarness::Tap(engine::Vector2{600, 700});
    // The second entry is shown but not enabled; the sixth is hidden.
    EXPECT_EQ(state.mCalls, (std::vector<std::string>{"1", "back"}));
    EXPECT_TRUE(engine::UiHarness::Get(std::string(BG) + "/Panel2/Button2").IsActiveSelf());
    EXPECT_FALSE(engine::UiHarness::Get(std::string(BG) + "/Panel2/Button6").IsActiveSelf());
    EXPECT_EQ(Caption(*menu.GetButtonManager().GetButtons2()[2]), "三");
}

TEST_F(MainMenuCtrTest, TheSameStateAgainRunsItsExitAndEnterAgainAndRefillsThePanel) {
    MainMenuCtr& menu = OpenMenu();
    RecordingState state;
    // Index 0 is the panel already showing, so the change of state needs no slide and the next
    // NextState can follow at once.
    state.mIndex = 0;
    menu.NextState(state);
    EXPECT_FALSE(menu.IsAnimation());
    state.mButtons = {{"新しい", true}};
    menu.NextState(state);
    // A null state is ignored: the current state stays and gets no further exit call.
    menu.NextState(nullptr);
    EXPECT_EQ(menu.GetState(), &state);
    EXPECT_EQ(state.mCalls, (std::vector<std::string>{"enter", "exit", "enter"}));
    EXPECT_EQ(Caption(*menu.GetButtonManager().GetButtons1()[0]), "新しい");
    // The new list has one entry where the old had five, so the second button must be hidden
    // rather than keep its old caption.
    EXPECT_FALSE(menu.GetButtonManager().GetButtons1()[1]->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace mainmenutest
