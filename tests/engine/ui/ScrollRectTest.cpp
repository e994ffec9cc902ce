/*
 * Checks how a ScrollRect keeps its content's position, its normalized position, its scrollbar and
 * its change event in line. The fixture loads a view that is shorter than its content, so there
 * are 1000 units to scroll, and records the vertical part of each change event. Tests move the
 * content directly, through the view, through the bar or with the pointer. Calls to Step matter:
 * the change event, inertia and the elastic pull happen in frames, while setting a position takes
 * effect at once.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiHarness.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A 400 × 500 view over a 400 × 1500 content anchored at the viewport's top.
nlohmann::json ScrollViewJson() {
    // The content hangs from the top by its anchors and pivot, so its anchored y is the distance
    // scrolled. References are paths from the root of the template, which is why the scrollbar
    // names its handle as Scrollbar/Sliding Area/Handle and not relative to itself.
    return nlohmann::json::parse(R"({
      "name": "Scroll View",
      "rect": {"sizeDelta": [400, 500]},
      "components": [
        {"class": "Image"},
        {"class": "ScrollRect", "properties": {
          "content": {"ref": "Viewport/Content"},
          "viewport": {"ref": "Viewport"},
          "verticalScrollbar": {"ref": "Scrollbar", "component": "Scrollbar"}}}],
      "children": [
        {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [
           {"name": "Content",
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1500]},
            "components": [{"class": "Image"}]}]},
        {"name": "Scrollbar", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [20, 0]},
         "components": [
           {"class": "Image"},
           {"class": "Scrollbar", "properties": {"handleRect": {"ref": "Scrollbar/Sliding Area/Handle"}}}],
         "children": [
           {"name": "Sliding Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [{"name": "Handle", "components": [{"class": "Image"}]}]}]}]
    })");
}

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        mView = FromJson(ScrollViewJson(), &Root()).GetComponent<ScrollRect>();
        mContent = mView->GetContent();
        mView->OnValueChanged().AddListener([this](Vector2 p) { mEvents.push_back(p.y); });
        // This first frame settles the view. It must leave mEvents empty, as the change event test
        // relies on that.
        Step();
    }

    ScrollRect* mView = nullptr;
    GameObject* mContent = nullptr;
    std::vector<float> mEvents;
};

} // namespace

TEST_F(ScrollRectTest, ContentPositionAndNormalizedPositionAgree) {
    struct Case {
        float contentY;
        float normalized;
    };
    // 1000 units are hidden: anchored y 0 shows the top, 1000 the bottom.
    const std::vector<Case> cases = {{0, 1.0f}, {250, 0.75f}, {500, 0.5f}, {1000, 0.0f}};
    for (const Case& c : cases) {
        mContent->Rect().SetAnchoredPosition({0, c.contentY});
        // The normalized value runs against the scroll distance: at y 250 it is 1 - 250 / 1000 =
        // 0.75.
        EXPECT_NEAR(mView->GetVerticalNormalizedPosition(), c.normalized, 1e-4f) << c.contentY;
        // A position that no case expects, so the setter has to move the content for the next
        // check to pass.
        mContent->Rect().SetAnchoredPosition({0, -77});
        mView->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(mContent->Rect().GetAnchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
    }
}

TEST_F(ScrollRectTest, ChangeEventFiresInTheFrameAfterTheContentMoved) {
    mView->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(mEvents.empty());
    Step();
    ASSERT_EQ(mEvents.size(), 1u);
    EXPECT_NEAR(mEvents[0], 0.5f, 1e-4f);
    // Nothing moved since the last frame, so no second event may come.
    Step();
    EXPECT_EQ(mEvents.size(), 1u);
}

TEST_F(ScrollRectTest, DragScrollsAndInertiaCarriesOnThenStops) {
    const Vector2 centre = UiHarness::CenterOf(mView->GetGameObject());
    PointerInput::Press(centre);
    // A Step after each move spreads the drag over frames, which gives the view a speed to carry
    // on with after the release.
    for (int i = 1; i <= 5; ++i) {
        PointerInput::Move(centre + Vector2{0, 40.0f * static_cast<float>(i)});
        Step();
    }
    PointerInput::Release(centre + Vector2{0, 200});
    // The drag counts from where it began (the first move), not from the press.
    const float released = mContent->Rect().GetAnchoredPosition().y;
    // The first move, at 40, only begins the drag, so 200 - 40 = 160 units are scrolled.
    EXPECT_NEAR(released, 160.0f, 1.0f);
    EXPECT_GT(mView->GetVelocity().y, 10.0f);
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_GT(mContent->Rect().GetAnchoredPosition().y, released + 20.0f);
    for (int i = 0; i < 600; ++i) {
        Step();
    }
    // An exact comparison: the speed has to reach 0, not merely become small.
    EXPECT_EQ(mView->GetVelocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ElasticEdgePullsTheContentBack) {
    // Leaves a gap of 100 units above the content with no drag in progress, so the frames below
    // are free to pull it back to the edge.
    mContent->Rect().SetAnchoredPosition({0, -100});
    for (int i = 0; i < 120; ++i) {
        Step();
    }
    EXPECT_NEAR(mContent->Rect().GetAnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, LinkedBarFollowsAndDrivesThePositionUntilUnlinked) {
    Scrollbar* bar = mView->GetVerticalScrollbar();
    ASSERT_NE(bar, nullptr);
    // The handle shows the visible share of the content, here one third.
    EXPECT_NEAR(bar->GetSize(), 500.0f / 1500.0f, 1e-4f);
    mView->SetVerticalNormalizedPosition(0.25f);
    Step();
    EXPECT_NEAR(bar->GetValue(), 0.25f, 1e-4f);
    bar->SetValue(0.75f);
    // No Step is needed in this direction: the bar moves the content at once, to (1 - 0.75) × 1000
    // = 250.
    EXPECT_NEAR(mContent->Rect().GetAnchoredPosition().y, 250.0f, 1e-3f);

    mView->SetVerticalScrollbar(nullptr);
    // While linked, 0 would scroll to the bottom at 1000; after unlinking the content stays at
    // 250.
    bar->SetValue(0.0f);
    EXPECT_NEAR(mContent->Rect().GetAnchoredPosition().y, 250.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsNotHit) {
    // The content reaches far below the viewport; below the view the pointer must not find it.
    const auto corners = mView->GetGameObject().Rect().GetWorldCorners();
    // Corners 0 and 3 are the two lower ones, so this point lies 50 units under the middle of the
    // view's bottom edge.
    const Vector2 below{(corners[0].x + corners[3].x) / 2.0f, corners[0].y - 50.0f};
    // Proves that the content's own rectangle does cover the point, so the miss below comes from
    // the viewport's limits and not from a badly chosen point.
    EXPECT_TRUE(mContent->Rect().ContainsWorldPoint(below));
    EXPECT_NE(PointerInput::Raycast(below), mContent);
}
