/*
 * Runs a ToastAreaController through simulated frames and checks when its lines appear, how they
 * stack and how long they stay. SetUp builds the area from an inline template, and the tests queue
 * lines with ShowToast, advance time with Step and read the result from the area's children and
 * slot heights. A slot is 58 high plus 36 for each extra line, and lines stack downward, so lower
 * ones have a more negative y.
 */
#include "ui/ToastAreaController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"

namespace {

// The "Line" child is the template named by toastBase. It is inactive, which is how Lines() tells
// it from shown copies. Anchors and pivots sit at the top left, so y 0 is the area's top edge.
constexpr const char* AREA =
    R"({"name": "Area", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
  "sizeDelta": [400, 600]},
  "components": [{"class": "ToastAreaController", "properties": {"toastBase": {"ref": "Line"}}}],
  "children": [{"name": "Line", "active": false,
    "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 58]},
    "components": [{"class": "CanvasGroup"}, {"class": "Image"}],
    "children": [{"name": "Text", "components": [{"class": "Text"}]}]}]})";

class ToastAreaTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject& area = engine::Instantiate(
            engine::Template::FromJson("Prefabs/TestToastArea", nlohmann::json::parse(AREA)), &Canvas());
        mArea = area.GetComponent<ToastAreaController>();
        Step();
    }
    // Shown lines (the hidden template excluded), in the order they were made.
    std::vector<engine::GameObject*> Lines() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : mArea->GetGameObject().GetChildren())
            if (child->IsActiveSelf()) out.push_back(child);
        return out;
    }
    // Lines() is rebuilt on each call, and at() throws when the line does not exist instead of
    // reading past the end.
    float Y(int i) const { return Lines().at(static_cast<std::size_t>(i))->Rect().GetAnchoredPosition().y; }
    ToastAreaController* mArea = nullptr;
};

TEST_F(ToastAreaTest, LinesQueuedTogetherStartApartInOrderAndStack) {
    for (const char* text : {"一", "二", "三"})
        mArea->ShowToast(text, "sound_success", 0);
    std::vector<double> startedAt;
    double now = 0.0;
    // The one-second limit turns a line that never appears into a failed assertion below instead
    // of an endless loop.
    while (startedAt.size() < 3 && now < 1.0) {
        Step(0.01f);
        now += 0.01;
        // Two lines appearing in one frame get the same time, so their gap is 0 and the checks
        // below catch it.
        while (Lines().size() > startedAt.size())
            startedAt.push_back(now);
    }
    ASSERT_EQ(startedAt.size(), 3u);
    // Seen in 0.01 s frames, a wait of 0.072 s ends on the eighth frame, so the two gaps come to
    // about 0.16 s, within the 0.2 s limit.
    EXPECT_GE(startedAt[1] - startedAt[0], 0.072 - 1e-6);
    EXPECT_GE(startedAt[2] - startedAt[1], 0.072 - 1e-6);
    EXPECT_LT(startedAt[2] - startedAt[0], 0.2);
    const std::vector<std::string> texts{engine::UiHarness::ReadText(*Lines()[0]),
                                         engine::UiHarness::ReadText(*Lines()[1]),
                                         engine::UiHarness::ReadText(*Lines()[2])};
    EXPECT_EQ(texts, (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(Y(0), 0.0f);
    EXPECT_EQ(Y(1), -58.0f);
    EXPECT_EQ(Y(2), -116.0f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_success", "sound_success", "sound_success"}));
}

TEST_F(ToastAreaTest, ExtraLinesMakeALineTallerAndStayLonger) {
    struct Case {
        int extra;
        float height;
        float hold;
    };
    // Two extra lines give 58 + 2 * 36 = 130 in height and 1.0 + 2 * 0.4 = 1.8 s of hold.
    for (const Case& c : {Case{0, 58.0f, 1.0f}, Case{2, 130.0f, 1.8f}}) {
        mArea->ShowToast("報酬", "sound_success", c.extra);
        Step(0.01f);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(mArea->GetSlotHeight(0), c.height);
        // The bar covers its own lines (the template's bar is one slot tall).
        EXPECT_EQ(Lines()[0]->Rect().GetSizeDelta().y, c.height);
        auto* group = Lines()[0]->GetComponent<engine::CanvasGroup>();
        // Slid in after 0.2 s, then held: still opaque just before the hold ends, fading after it.
        double t = 0.0;
        while (t < 0.2 + c.hold - 0.05) {
            Step(0.01f);
            t += 0.01;
        }
        EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f) << c.extra;
        EXPECT_EQ(Lines()[0]->Rect().GetAnchoredPosition().x, -10.0f);
        // With no extra lines the loop stops near 1.16 s, and these frames carry it past the end
        // of the hold at 1.2 s.
        for (int i = 0; i < 15; ++i)
            Step(0.01f);
        EXPECT_LT(group->GetAlpha(), 1.0f) << c.extra;
        for (int i = 0; i < 30; ++i)
            Step(0.01f);
        // The slot has to be free again here, because the next case also expects slot 0.
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(mArea->GetSlotHeight(0), 0.0f);
    }
}

TEST_F(ToastAreaTest, AnEleventhLineWaitsForTheFirstSlotThatFrees) {
    mArea->ShowToast("長い", "sound_success", 3); // slot 0 stays 2.2 s
    for (int i = 1; i < 10; ++i)
        mArea->ShowToast("短い", "sound_success", 0);
    // Ten starts about 0.08 s apart take some 0.72 s, and the first short line holds until about
    // 1.28 s, so after 1 s all ten slots are taken.
    StepFrames(100, 0.01f);
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(mArea->GetSlotHeight(i), 0.0f) << i;
    mArea->ShowToast("待つ", "sound_success", 0);
    StepFrames(20, 0.01f);
    ASSERT_EQ(Lines().size(), 11u);
    // Waiting, it stays where the template puts it.
    EXPECT_EQ(Lines().back()->Rect().GetAnchoredPosition().y, 0.0f);
    EXPECT_GT(mArea->GetSlotHeight(0), 58.0f);
    // The one-line lines (slots 1 to 9) go first; the waiting line takes slot 1, below the long one.
    StepFrames(120, 0.01f);
    EXPECT_EQ(mArea->GetSlotHeight(1), 58.0f);
    engine::GameObject* waiting = engine::UiHarness::FindByText("待つ");
    ASSERT_NE(waiting, nullptr);
    // FindByText returns the text child, so its parent is the line that was placed. The long line
    // above is 58 + 3 * 36 = 166 high.
    EXPECT_EQ(waiting->GetParent()->Rect().GetAnchoredPosition().y, -(58.0f + 3 * 36.0f));
}

} // namespace
