/*
 * Checks the layout arithmetic that places a rectangle by anchors, pivot, offsets, size delta and
 * anchored position. Most tests hang a child under the 400 x 200 panel of MakePanel, set some of
 * these values and read the others back, since they are different views of one rectangle. Later
 * tests follow the same values through template placement and cloning, where a new parent of
 * another size shows which values are kept and which are worked out again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Serialization.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using RectModel = testsupport::EngineFixture;

// The 0.001 tolerance absorbs float rounding from rotation and scaling; exact comparison is kept
// for values that come out whole.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 200 panel centred on the canvas.
GameObject& MakePanel() {
    GameObject& panel = GameObject::Create("Panel");
    panel.Rect().SetSizeDelta({400.0f, 200.0f});
    return panel;
}

TEST_F(RectModel, RootIsLaidOutInTheReferenceCanvas) {
    GameObject& full = GameObject::Create("Full");
    RectTransform& r = full.Rect();
    r.SetAnchorMin({0.0f, 0.0f});
    r.SetAnchorMax({1.0f, 1.0f});
    r.SetSizeDelta({0.0f, 0.0f});
    EXPECT_EQ(r.GetSize(), Vector2(720.0f, 1280.0f));
    auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], {0.0f, 0.0f}, "lower left");
    ExpectNear(corners[2], {720.0f, 1280.0f}, "upper right");
    // A root's local position is measured from the lower-left corner of the 720 x 1280 canvas, so
    // a centred pivot lies at half of each side.
    EXPECT_EQ(r.GetLocalPosition(), Vector3(360.0f, 640.0f, 0.0f));
}

TEST_F(RectModel, OffsetsAndSizeDeltaDescribeTheSameRect) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
        Vector2 sizeDelta, anchoredPosition, size;
    };
    // In each row, size delta is offsetMax minus offsetMin, anchored position is offsetMin plus
    // pivot times size delta, and size is the anchor span of the parent plus size delta. Second
    // row, x axis: -30 - 10 = -40, 10 + 0.5 * -40 = -10, and 400 - 40 = 360.
    const Case cases[] = {
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-50.0f, -20.0f},
         {50.0f, 20.0f},
         {100.0f, 40.0f},
         {0.0f, 0.0f},
         {100.0f, 40.0f}},
        {{0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {10.0f, 20.0f},
         {-30.0f, -40.0f},
         {-40.0f, -60.0f},
         {-10.0f, -10.0f},
         {360.0f, 140.0f}},
        {{0.0f, 1.0f},
         {0.0f, 1.0f},
         {0.0f, 1.0f},
         {5.0f, -45.0f},
         {65.0f, -5.0f},
         {60.0f, 40.0f},
         {5.0f, -5.0f},
         {60.0f, 40.0f}},
        {{0.0f, 0.0f},
         {1.0f, 0.0f},
         {0.5f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 30.0f},
         {0.0f, 30.0f},
         {0.0f, 0.0f},
         {400.0f, 30.0f}},
    };
    for (const Case& k : cases) {
        // A new panel for each row keeps the parent at 400 x 200 and free of earlier children.
        GameObject& panel = MakePanel();
        GameObject& child = GameObject::Create("Child", &panel);
        RectTransform& r = child.Rect();
        r.SetAnchorMin(k.anchorMin);
        r.SetAnchorMax(k.anchorMax);
        r.SetPivot(k.pivot);
        r.SetOffsetMin(k.offsetMin);
        r.SetOffsetMax(k.offsetMax);
        ExpectNear(r.GetSizeDelta(), k.sizeDelta, "size delta");
        ExpectNear(r.GetAnchoredPosition(), k.anchoredPosition, "anchored position");
        ExpectNear(r.GetSize(), k.size, "size");
        // Reading both back shows that setting the upper offset did not move the lower one.
        ExpectNear(r.GetOffsetMin(), k.offsetMin, "offset min read back");
        ExpectNear(r.GetOffsetMax(), k.offsetMax, "offset max read back");
        // Setting size delta and anchored position back gives the same offsets.
        r.SetSizeDelta(k.sizeDelta);
        r.SetAnchoredPosition(k.anchoredPosition);
        ExpectNear(r.GetOffsetMin(), k.offsetMin, "offset min from size delta");
    }
}

TEST_F(RectModel, LocalPositionIsThePivotInTheParentsSpace) {
    GameObject& panel = MakePanel();
    GameObject& child = GameObject::Create("Child", &panel);
    RectTransform& r = child.Rect();
    r.SetAnchorMin({1.0f, 1.0f});
    r.SetAnchorMax({1.0f, 1.0f});
    r.SetAnchoredPosition({-10.0f, -20.0f});
    // The upper-right anchor lies at (200, 100) from the panel's centre; adding the anchored
    // position (-10, -20) gives (190, 80).
    EXPECT_EQ(r.GetLocalPosition(), Vector3(190.0f, 80.0f, 0.0f));
    r.SetLocalPosition({0.0f, 0.0f, 5.0f});
    // Moving the pivot to the panel's centre puts it 200 left of and 100 below the anchor. The
    // depth of 5 has no place in the anchored position and is kept separately.
    EXPECT_EQ(r.GetAnchoredPosition(), Vector2(-200.0f, -100.0f));
    EXPECT_FLOAT_EQ(r.GetLocalPosition().z, 5.0f);
    // The anchored position stays when the parent resizes; the local position follows the anchor.
    panel.Rect().SetSizeDelta({600.0f, 200.0f});
    // At 600 wide the anchor moves to x = 300, and 300 - 200 = 100; the height is unchanged, so y
    // is 100 - 100 = 0.
    EXPECT_EQ(r.GetLocalPosition(), Vector3(100.0f, 0.0f, 5.0f));
}

TEST_F(RectModel, WorldCornersGoThroughScaleRotationAndTheParentChain) {
    GameObject& panel = MakePanel();
    panel.Rect().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = GameObject::Create("Child", &panel);
    RectTransform& r = child.Rect();
    r.SetSizeDelta({10.0f, 20.0f});
    r.SetAnchoredPosition({50.0f, 0.0f});
    r.SetRotation(90.0f);
    // Local corners ignore the rectangle's own rotation and the parent's scale: simply half of 10
    // x 20 on either side of the pivot.
    auto local = r.GetLocalCorners();
    ExpectNear(local[0], {-5.0f, -10.0f}, "local lower left");
    ExpectNear(local[2], {5.0f, 10.0f}, "local upper right");
    auto world = r.GetWorldCorners();
    // Pivot at 360 + 2*50; rotated a quarter turn, the lower-left corner (-5,-10) maps to (10,-5), doubled.
    ExpectNear(world[0], {460.0f + 20.0f, 640.0f - 10.0f}, "world lower left");
    EXPECT_TRUE(r.ContainsWorldPoint({460.0f, 640.0f}));
    // After the quarter turn the height of 20 lies along x, and the parent's scale doubles it, so
    // the rectangle reaches 20 to each side of the pivot and 25 is outside.
    EXPECT_FALSE(r.ContainsWorldPoint({460.0f + 25.0f, 640.0f}));
    ExpectNear(r.WorldToLocal(world[2]), local[2], "round trip");
}

TEST_F(RectModel, SetSizeKeepsAnchorsAndPivot) {
    GameObject& panel = MakePanel();
    GameObject& child = GameObject::Create("Child", &panel);
    RectTransform& r = child.Rect();
    r.SetAnchorMin({0.0f, 0.0f});
    r.SetAnchorMax({1.0f, 0.0f});
    r.SetSize({300.0f, 50.0f});
    EXPECT_EQ(r.GetSize(), Vector2(300.0f, 50.0f));
    // The anchors already span the panel's 400, so a width of 300 needs a delta of -100;
    // vertically they coincide, so the delta is the whole height of 50.
    EXPECT_EQ(r.GetSizeDelta(), Vector2(-100.0f, 50.0f));
    EXPECT_EQ(r.GetAnchorMax(), Vector2(1.0f, 0.0f));
}

TEST_F(RectModel, PlacingATemplateCopiesOffsetsScaleAndLocalPosition) {
    Template tmpl = Template::FromJson("Prefabs/Badge", nlohmann::json::parse(R"({
        "name": "Badge",
        "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                 "sizeDelta": [80, 40], "anchoredPosition": [0, -100], "localScale": [1.5, 1.5]}
    })"));
    GameObject& panel = MakePanel();
    GameObject& badge = Instantiate(tmpl, &panel);
    RectTransform& r = badge.Rect();
    // The file gives two scale numbers; the third falls back to 1.
    EXPECT_EQ(r.GetLocalScale(), Vector3(1.5f, 1.5f, 1.0f));
    EXPECT_EQ(r.GetSizeDelta(), Vector2(80.0f, 40.0f));
    // As a child of the canvas the template's pivot sits 100 below the top edge: local (0, 540).
    EXPECT_EQ(r.GetLocalPosition(), Vector3(0.0f, 540.0f, 0.0f));
    // Placement keeps the local position rather than the file's anchored position: the panel's top
    // anchor is only 100 above its centre, so 540 - 100 = 440.
    EXPECT_EQ(r.GetAnchoredPosition(), Vector2(0.0f, 440.0f));

    GameObject& atRoot = Instantiate(tmpl);
    // With no parent given, the canvas itself is the parent the file was written for, so its value
    // stands.
    EXPECT_EQ(atRoot.Rect().GetAnchoredPosition(), Vector2(0.0f, -100.0f));

    Template stretched = Template::FromJson("Prefabs/Cover", nlohmann::json::parse(R"({
        "name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-10, -20]}
    })"));
    GameObject& cover = Instantiate(stretched, &panel);
    EXPECT_EQ(cover.Rect().GetOffsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(cover.Rect().GetOffsetMax(), Vector2(-10.0f, -20.0f));
    // For a stretched rectangle the margins are what must survive: 400 - 10 - 10 = 380 and 200 -
    // 20 - 20 = 160.
    EXPECT_EQ(cover.Rect().GetSize(), Vector2(380.0f, 160.0f));
}

TEST_F(RectModel, CloneKeepsScaleSizeDeltaAndOffsets) {
    GameObject& panel = MakePanel();
    GameObject& original = GameObject::Create("Item", &panel);
    RectTransform& r = original.Rect();
    r.SetAnchorMin({0.0f, 0.0f});
    r.SetAnchorMax({1.0f, 0.0f});
    r.SetOffsetMin({4.0f, 8.0f});
    r.SetOffsetMax({-4.0f, 60.0f});
    r.SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject& other = GameObject::Create("Other");
    other.Rect().SetSizeDelta({100.0f, 100.0f});
    GameObject& copy = Instantiate(original, &other);
    EXPECT_EQ(copy.Rect().GetLocalScale(), r.GetLocalScale());
    EXPECT_EQ(copy.Rect().GetSizeDelta(), r.GetSizeDelta());
    EXPECT_EQ(copy.Rect().GetOffsetMin(), r.GetOffsetMin());
    EXPECT_EQ(copy.Rect().GetOffsetMax(), r.GetOffsetMax());
    // The copy sits under a 100 x 100 parent: with the same offsets it is 100 - 4 - 4 = 92 wide,
    // where the original is 392; the height 60 - 8 = 52 does not depend on the parent.
    EXPECT_EQ(copy.Rect().GetSize(), Vector2(92.0f, 52.0f));
}

} // namespace
