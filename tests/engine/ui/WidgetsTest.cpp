/*
 * Drives the widgets the way a user and game code would, by pointer taps, drags and setters, and
 * checks the values and callbacks that come out. Each test builds its widgets under Root(), in
 * code or from inline JSON, and UiHarness aims the pointer at them. Listeners append to local
 * vectors or counters, so a test sees how often a callback ran as well as the final state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiHarness.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class WidgetsTest : public UiTest {};

} // namespace

TEST_F(WidgetsTest, CrossFadeAlphaRunsOnRealTimeAndLeavesTheColourAlone) {
    Image& image = Box(Root(), "Image", {0, 0}, {100, 100}).AddComponent<Image>();
    image.SetColor({1, 0, 0, 0.8f});
    Step();
    image.CrossFadeAlpha(0.0f, 1.0f, true);
    Time::SetTimeScale(0.0f);
    // The second argument is the real time passed, which the fade uses because its last parameter
    // is true. The time scale is 0, so scaled time adds nothing: 0.5 s of a 1 s fade takes the
    // alpha from 1 to 0.5.
    mEngine->Step(0.25f, 0.5f);
    EXPECT_NEAR(image.GetCrossFadeAlpha(), 0.5f, 1e-5f);
    // The drawn alpha is the product of both: 0.8 from the colour times 0.5 from the fade. The
    // colour itself must still read 0.8 at the end.
    EXPECT_NEAR(image.GetDrawColor().a, 0.4f, 1e-5f);
    mEngine->Step(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(image.GetCrossFadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.8f);
    // A scaled fade stands still while the game is paused.
    image.CrossFadeAlpha(1.0f, 1.0f, false);
    mEngine->Step(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(image.GetCrossFadeAlpha(), 0.0f);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckOnlyWhenOn) {
    // The "graphic" reference is resolved by child name, so "Check" must match the child below.
    // The check has raycastTarget off and leaves the toggle's own image to take the tap.
    GameObject& o = FromJson(nlohmann::json::parse(R"({
      "name": "Toggle", "rect": {"sizeDelta": [80, 80]},
      "components": [{"class": "Image"},
        {"class": "Toggle", "properties": {"isOn": false, "graphic": {"ref": "Check", "component": "Image"}}}],
      "children": [{"name": "Check", "components": [{"class": "Image", "properties": {"raycastTarget": false}}]}]
    })"),
                             &Root());
    Toggle* toggle = o.GetComponent<Toggle>();
    Image* check = o.Find("Check")->GetComponent<Image>();
    std::vector<bool> changes;
    toggle->OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // The graphic is hidden through its fade alpha while the toggle is off, before any click has
    // happened.
    EXPECT_FLOAT_EQ(check->GetCrossFadeAlpha(), 0.0f);
    UiHarness::Tap(o);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->GetCrossFadeAlpha(), 1.0f);
    // Setting the value it already has must not notify, which is why the list below holds two
    // entries for three operations.
    toggle->SetIsOn(true);
    UiHarness::Tap(o);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndClampsSetValues) {
    GameObject& o = FromJson(nlohmann::json::parse(R"({
      "name": "Slider", "rect": {"sizeDelta": [400, 40]},
      "components": [{"class": "Image"},
        {"class": "Slider", "properties": {"minValue": 0, "maxValue": 10, "value": 5,
          "fillRect": {"ref": "Fill Area/Fill"}, "handleRect": {"ref": "Handle Slide Area/Handle"}}}],
      "children": [
        {"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}, "components": [{"class": "Image"}]}]},
        {"name": "Handle Slide Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [{"name": "Handle", "rect": {"sizeDelta": [20, 0]}, "components": [{"class": "Image"}]}]}]
    })"),
                             &Root());
    Slider* slider = o.GetComponent<Slider>();
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The fill shows the value through its anchor: 5 in a range of 0 to 10 gives 0.5.
    EXPECT_FLOAT_EQ(o.Find("Fill Area/Fill")->Rect().GetAnchorMax().x, 0.5f);
    const Vector2 centre = UiHarness::CenterOf(o);
    // The slider is 400 wide, so 100 right of the centre is 300 from the left edge: 300 / 400 * 10
    // = 7.5.
    UiHarness::Tap(centre + Vector2{100, 0});
    EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-4f);
    // The left edge is 200 from the centre, so the drag ends 100 outside the slider and the value
    // stops at the minimum.
    UiHarness::Drag(centre, centre + Vector2{-300, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(o.Find("Handle Slide Area/Handle")->Rect().GetAnchorMin().x, 0.0f);
    // Clamped to the maximum, and the listener receives the clamped 10 rather than 42.
    slider->SetValue(42.0f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
}

TEST_F(WidgetsTest, GroupsSwitchOffInteractionAndRaycastsForTheirSubtree) {
    GameObject& panel = Box(Root(), "Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    GameObject& button = Box(panel, "Button", {0, 0}, {200, 80});
    button.AddComponent<Image>();
    Button& b = button.AddComponent<Button>();
    int clicks = 0;
    b.AddClickListener([&] { ++clicks; });

    // Two separate switches are tried in turn. This one leaves the button in place but makes it
    // refuse clicks.
    group.SetInteractable(false);
    EXPECT_FALSE(b.IsInteractable());
    UiHarness::Tap(button);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    // With raycasts off for the group, the ray finds no target at all, although the button is
    // interactable again.
    EXPECT_EQ(PointerInput::Raycast(UiHarness::CenterOf(button)), nullptr);
    UiHarness::Tap(button);
    group.SetBlocksRaycasts(true);
    UiHarness::TapPath("Root/Panel/Button");
    // Three taps were sent, and only the last came with both switches on.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ClickEntryAddedAtRunTimeFiresOnEveryTap) {
    GameObject& picture = Box(Root(), "Picture", {0, 0}, {300, 200});
    picture.AddComponent<Image>();
    EventTrigger& trigger = picture.AddComponent<EventTrigger>();
    int taps = 0;
    trigger.AddEntry(EventTriggerType::PointerClick, [&](PointerEventData&) { ++taps; });
    UiHarness::Tap(picture);
    UiHarness::Tap(picture);
    EXPECT_EQ(taps, 2);
}

TEST_F(WidgetsTest, TextPreferredHeightFollowsTheWidgetsWidth) {
    Text& text = Box(Root(), "Message", {0, 0}, {0, 100}).AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("あいうえおかきくけこ");
    const float line = Font::Default().GetMetrics(20).lineHeight;
    const float kana = Font::Default().GetAdvance(U'あ', 20);
    // The width is set from the measured advance of one character, so the test doesn't depend on
    // the font's actual size.
    text.Rect().SetSizeDelta({kana * 10.0f, 100});
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), line);
    // Ten characters at four to a line wrap as 4 + 4 + 2, which makes three lines.
    text.Rect().SetSizeDelta({kana * 4.0f, 100});
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 3.0f * line);
    text.SetText("");
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 0.0f);
}

TEST_F(WidgetsTest, ClonedImageKeepsARunTimeSprite) {
    Bitmap picture(4, 2, Pixel{10, 20, 30, 255});
    Image& image = Box(Root(), "Picture", {0, 0}, {100, 100}).AddComponent<Image>();
    image.SetSprite(Sprite::FromBitmap(picture));
    // The sprite was made in memory from a bitmap, so the clone can only get it from the live
    // image. Both must return the same sprite, not an equal one.
    GameObject& copy = Instantiate(image.GetGameObject(), &Root());
    ASSERT_NE(copy.GetComponent<Image>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Image>()->GetSprite(), image.GetSprite());
    EXPECT_FLOAT_EQ(image.GetSprite()->GetWidth(), 4.0f);
}
