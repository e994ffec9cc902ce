/*
 * Plays short talk scripts through the tutorial panel and checks which window speaks, when taps
 * count and when the panel ends. In a script line the first value picks the left window (0), the
 * right window (1) or a marker (2) that runs the next action from the list. Show builds the panel
 * under the canvas, taps go through the harness to its TouchPanel, and mFinished counts the calls
 * of the finish callback. The panel removes itself at the end, so mPanel and the text readers are
 * valid only until then.
 */
#include "ui/TutorialPanelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/TutorialPanelBuilder.h"
#include "ui/TutorialPanelWindow.h"

namespace {

class TutorialPanelTest : public uitest::UiFixture {
protected:
    // Keeps the panel for the readers below. The callback captures this, so the fixture has to
    // outlive the panel.
    TutorialPanelController& Show(std::vector<SerifData> lines,
                                  std::vector<TutorialPanelBuilder::Action> actions = {}) {
        TutorialPanelController& panel = TutorialPanelBuilder().Show(
            Canvas(), std::move(lines), 0.2f, [this] { ++mFinished; }, std::move(actions));
        mPanel = &panel;
        return panel;
    }
    void Tap() { engine::UiHarness::Tap(engine::UiHarness::Get("Canvas/TutorialPanel/TouchPanel")); }
    // Past the 0.5 s in which taps are ignored.
    void Wait() { StepFrames(40); }
    std::string LeftText() const { return mPanel->GetLeftWindow().GetText()->GetText(); }
    std::string RightText() const { return mPanel->GetRightWindow().GetText()->GetText(); }
    // Reads the window's own active flag and says nothing about its parents.
    bool Shown(const TutorialPanelWindow& w) const { return w.GetGameObject().IsActiveSelf(); }
    bool Gone() const { return engine::UiHarness::Find("Canvas/TutorialPanel") == nullptr; }

    TutorialPanelController* mPanel = nullptr;
    int mFinished = 0;
};

TEST_F(TutorialPanelTest, AMarkerRunsItsActionAtOnceAndTheNextTapShowsTheOtherSide) {
    int interrupts = 0;
    // The marker after "A" needs no tap of its own: its action runs along with "A", and the next
    // tap goes straight to "B".
    TutorialPanelController& panel = Show({{0, FaceExpression::NORMAL, "A"},
                                           {2, static_cast<FaceExpression>(0), "x"},
                                           {1, FaceExpression::SMILE, "B"}},
                                          {[&] { ++interrupts; }});
    // After 5 frames the first line is not up yet; 10 more bring it in.
    StepFrames(5);
    EXPECT_FALSE(Shown(panel.GetLeftWindow()));
    StepFrames(10);
    EXPECT_EQ(LeftText(), "A");
    EXPECT_TRUE(Shown(panel.GetLeftWindow()));
    EXPECT_FALSE(Shown(panel.GetRightWindow()));
    EXPECT_EQ(interrupts, 1);
    // A single sound is expected, so the marker plays none of its own.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_popup"});
    Wait();
    Tap();
    EXPECT_EQ(RightText(), "B");
    EXPECT_EQ(interrupts, 1);
    Wait();
    // The speaker is drawn first, the silent window shaded and lowered below it.
    EXPECT_EQ(panel.GetRightWindow().GetGameObject().GetSiblingIndex(), 0);
    EXPECT_EQ(panel.GetLeftWindow().GetGameObject().GetSiblingIndex(), 1);
    EXPECT_TRUE(panel.GetLeftWindow().GetShade()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(panel.GetRightWindow().GetShade()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(panel.GetRightWindow().Rect().GetAnchoredPosition().y, 780.0f);
    EXPECT_EQ(panel.GetLeftWindow().Rect().GetAnchoredPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(panel.GetLeftWindow().Rect().GetLocalScale().x, 0.9f);
    EXPECT_EQ(mFinished, 0);
    // "B" is the last line, so this tap calls the finish callback at once, while the panel itself
    // goes by the next frame.
    Tap();
    EXPECT_EQ(mFinished, 1);
    Step();
    EXPECT_TRUE(Gone());
}

TEST_F(TutorialPanelTest, TapsWithinHalfASecondAdvanceOnlyOneLine) {
    Show({{0, FaceExpression::NORMAL, "一"},
          {0, FaceExpression::NORMAL, "二"},
          {0, FaceExpression::NORMAL, "三"}});
    StepFrames(15);
    Tap(); // still blocked by the first line
    EXPECT_EQ(LeftText(), "一");
    Wait();
    Tap();
    // Only 10 frames after the accepted tap, so the next one still falls in the time when taps are
    // ignored.
    StepFrames(10);
    Tap();
    EXPECT_EQ(LeftText(), "二");
    Wait();
    Tap();
    EXPECT_EQ(LeftText(), "三");
}

TEST_F(TutorialPanelTest, AScriptStartingWithAMarkerShowsItOnTheRight) {
    // A marker normally runs with the line before it. The first entry has none, so it is shown as
    // an ordinary line and its text appears.
    Show({{2, static_cast<FaceExpression>(0), "x"}, {2, static_cast<FaceExpression>(0), "y"}});
    StepFrames(15);
    EXPECT_EQ(RightText(), "x");
    EXPECT_TRUE(Shown(mPanel->GetRightWindow()));
}

TEST_F(TutorialPanelTest, AnEmptyScriptFinishesSilentlyAndGoes) {
    Show({});
    // No tap is made: an empty script calls the finish callback by itself.
    StepFrames(15);
    EXPECT_EQ(mFinished, 1);
    EXPECT_TRUE(Sounds().empty());
    Step();
    EXPECT_TRUE(Gone());
}

TEST_F(TutorialPanelTest, LinesOfOneSideOnlyPopTheWindow) {
    TutorialPanelController& panel =
        Show({{1, FaceExpression::NORMAL, "一"}, {1, FaceExpression::ANGER, "二"}});
    StepFrames(15);
    Wait();
    engine::RectTransform& window = panel.GetRightWindow().Rect();
    // Taken before the tap, because a second line from the same side must leave the window where
    // it is and only scale its frame from 0.95 back to 1.
    const float y = window.GetAnchoredPosition().y;
    Tap();
    EXPECT_FLOAT_EQ(panel.GetRightWindow().GetFrame()->Rect().GetLocalScale().x, 0.95f);
    StepFrames(3);
    EXPECT_EQ(window.GetAnchoredPosition().y, y);
    EXPECT_GT(panel.GetRightWindow().GetFrame()->Rect().GetLocalScale().x, 0.95f);
    Wait();
    EXPECT_FLOAT_EQ(panel.GetRightWindow().GetFrame()->Rect().GetLocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(panel.GetLeftWindow()));
    EXPECT_NE(panel.GetRightWindow().GetFace()->GetSprite(), nullptr);
}

TEST_F(TutorialPanelTest, MoreMarkersThanActionsAreSkipped) {
    int interrupts = 0;
    // One action for two markers: "x" uses it up along with "一", so "y" has nothing to run and
    // does not cost a tap between "二" and "三".
    Show({{0, FaceExpression::NORMAL, "一"},
          {2, static_cast<FaceExpression>(0), "x"},
          {0, FaceExpression::NORMAL, "二"},
          {2, static_cast<FaceExpression>(0), "y"},
          {0, FaceExpression::NORMAL, "三"}},
         {[&] { ++interrupts; }});
    StepFrames(15);
    Wait();
    Tap();
    EXPECT_EQ(LeftText(), "二");
    Wait();
    Tap();
    EXPECT_EQ(LeftText(), "三");
    EXPECT_EQ(interrupts, 1);
}

} // namespace
