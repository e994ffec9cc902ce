/*
 * Sends presses, moves and releases to PointerInput and checks which objects receive which events,
 * and in what order. The fixture nests a press target inside a drag target, and their handler
 * components write lines such as "down Cell" into a shared journal that the tests compare as a
 * whole. Other tests place a Button and count its clicks, to check bubbling, blocking, disabled
 * targets and throwing listeners. The last test compares two ways of computing a rectangle's
 * corners.
 */
#include "engine/ui/PointerInput.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Handlers have no link to the fixture, so they write to this one static list. It outlives a
// single test, which is why SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> sJournal;
    return sJournal;
}

// Records every pointer event with the name of its object.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override {
        Journal().push_back("down " + GetGameObject().GetName());
    }
    void OnPointerUp(PointerEventData&) override { Journal().push_back("up " + GetGameObject().GetName()); }
    void OnPointerClick(PointerEventData&) override {
        Journal().push_back("click " + GetGameObject().GetName());
    }
};

// Handles drags but no presses, the reverse of Recorder, so a press and a drag that start at the
// same point can end up at different objects.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override {
        Journal().push_back("begin " + GetGameObject().GetName());
    }
    void OnDrag(PointerEventData&) override { Journal().push_back("drag " + GetGameObject().GetName()); }
    void OnEndDrag(PointerEventData&) override { Journal().push_back("end " + GetGameObject().GetName()); }
};

class PointerInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Journal().clear();
        // A list (drag target) holding a cell (press target) in the middle of the canvas.
        mList = &Box(Root(), "List", {0, 0}, {400, 400});
        mList->AddComponent<Image>();
        mList->AddComponent<DragRecorder>();
        // As a child of the list, the cell gets the press itself, while a drag finds no handler on
        // it and goes up to the list.
        mCell = &Box(*mList, "Cell", {0, 0}, {300, 100});
        mCell->AddComponent<Image>();
        mCell->AddComponent<Recorder>();
    }

    GameObject* mList = nullptr;
    GameObject* mCell = nullptr;
};

} // namespace

TEST_F(PointerInputTest, MovesBelowTheThresholdStayATap) {
    const Vector2 centre = UiHarness::CenterOf(*mCell);
    // Half a unit short of the threshold, and still well inside the cell, which reaches 50 units
    // from its centre. The release therefore counts as a click, sent after the up event.
    const float justBelow = PointerInput::DRAG_THRESHOLD - 0.5f;
    UiHarness::Drag(centre, centre + Vector2{0, justBelow});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down Cell", "up Cell", "click Cell"}));
}

TEST_F(PointerInputTest, ATwentyUnitMoveIsADragThatClicksNothing) {
    // With a threshold of 20 or more the move below would be no drag; this stops the build instead
    // of letting the test fail in a puzzling way.
    static_assert(PointerInput::DRAG_THRESHOLD < 20.0f);
    const Vector2 centre = UiHarness::CenterOf(*mCell);
    PointerInput::Press(centre);
    PointerInput::Move(centre + Vector2{0, 20});
    // Drag-begin to the dragging target first, then at once the release of the press.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down Cell", "begin List", "up Cell", "drag List"}));
    PointerInput::Move(centre + Vector2{0, 30});
    PointerInput::Release(centre + Vector2{0, 30});
    // Letting go ends the drag and nothing else. The cell got its up event when the drag began,
    // and it gets no click although the pointer is still over it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down Cell", "begin List", "up Cell", "drag List",
                                                   "drag List", "end List"}));
}

TEST_F(PointerInputTest, ReleaseOutsideThePressedObjectDoesNotClick) {
    // No drag handler anywhere: a long move is no drag, and the release lands elsewhere.
    Destroy(*mList->GetComponent<DragRecorder>());
    // A frame passes after Destroy, so the drag handler is gone before the pointer is used.
    Step();
    const Vector2 centre = UiHarness::CenterOf(*mCell);
    // 150 units up is outside the cell, which ends at 50, but still inside the list, which ends at
    // 200. The up event goes to the pressed cell all the same; just the click is withheld.
    UiHarness::Drag(centre, centre + Vector2{0, 150});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down Cell", "up Cell"}));
}

TEST_F(PointerInputTest, EventsGoUpToTheNearestHandlerAndStopAtBlockers) {
    GameObject& button = Box(Root(), "Button", {0, -400}, {200, 80});
    button.AddComponent<Image>();
    Button& b = button.AddComponent<Button>();
    // The caption covers the whole button and has no handler, so a tap hits the caption and must
    // travel up to the Button.
    GameObject& caption = Box(button, "Text", {0, 0}, {200, 80});
    caption.AddComponent<Image>();
    int clicks = 0;
    b.AddClickListener([&] { ++clicks; });
    UiHarness::Tap(caption);
    EXPECT_EQ(clicks, 1);

    // A full-screen backdrop above everything swallows the tap.
    GameObject& backdrop = Box(Root(), "Backdrop", {0, 0}, {720, 1280});
    backdrop.AddComponent<Image>();
    UiHarness::Tap(caption);
    // The backdrop has no click handler either, yet the button behind it is not tried: events
    // climb the parents of the topmost hit and do not fall through to what lies below.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PointerInput::Raycast(UiHarness::CenterOf(caption)), &backdrop);

    // Not a raycast target: it draws but lets the pointer through.
    backdrop.GetComponent<Image>()->SetRaycastTarget(false);
    UiHarness::Tap(caption);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerInputTest, NonInteractableOrInactiveButtonsDoNotClick) {
    GameObject& button = Box(Root(), "Button", {0, -400}, {200, 80});
    button.AddComponent<Image>();
    Button& b = button.AddComponent<Button>();
    int clicks = 0;
    b.AddClickListener([&] { ++clicks; });
    b.SetInteractable(false);
    UiHarness::Tap(button);
    b.SetInteractable(true);
    button.SetActive(false);
    // The inactive button is tapped by position. The canvas centre is (360, 640), so an offset of
    // -400 puts the button at (360, 240).
    UiHarness::Tap(Vector2{360, 240});
    button.SetActive(true);
    UiHarness::Tap(button);
    // Only the third tap counts, when the button is both interactable and active again.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, AThrowingListenerDoesNotStopTheOthers) {
    GameObject& button = Box(Root(), "Button", {0, -400}, {200, 80});
    button.AddComponent<Image>();
    Button& b = button.AddComponent<Button>();
    int clicks = 0;
    // The throwing listener is added first, so the count below can rise only if its exception is
    // contained.
    b.AddClickListener([] { throw GameError("boom"); });
    b.AddClickListener([&] { ++clicks; });
    UiHarness::Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, TreeWalkFramesAgreeWithTheRectModel) {
    GameObject& a = Box(Root(), "A", {40, -30}, {300, 200});
    // Rotation, uneven scale, stretched anchors and an off-centre pivot are combined on two
    // levels, so applying the steps in a wrong order would shift the corners.
    a.Rect().SetRotation(30.0f);
    a.Rect().SetLocalScale({1.5f, 0.5f, 1.0f});
    GameObject& b = Box(a, "B", {10, 20}, {50, 60});
    b.Rect().SetAnchorMin({0.2f, 0.1f});
    b.Rect().SetAnchorMax({0.8f, 0.4f});
    b.Rect().SetPivot({0.0f, 1.0f});
    b.Rect().SetRotation(-75.0f);
    // Builds the frame from the canvas downwards, one child at a time, while GetWorldCorners gives
    // the same corners directly from the rect. Hit testing and layout would drift apart if the two
    // differed.
    const UiNodeFrame frame = UiNodeFrame::Canvas().Child(Root().Rect()).Child(a.Rect()).Child(b.Rect());
    const auto expected = b.Rect().GetWorldCorners();
    const Vector2 max = frame.rectMin + frame.size;
    // Listed as bottom left, top left, top right, bottom right, to match the order of
    // GetWorldCorners.
    const Vector2 got[4] = {frame.localToWorld.Apply(frame.rectMin),
                            frame.localToWorld.Apply({frame.rectMin.x, max.y}), frame.localToWorld.Apply(max),
                            frame.localToWorld.Apply({max.x, frame.rectMin.y})};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, expected[static_cast<size_t>(i)].x, 1e-3f) << i;
        EXPECT_NEAR(got[i].y, expected[static_cast<size_t>(i)].y, 1e-3f) << i;
    }
}
