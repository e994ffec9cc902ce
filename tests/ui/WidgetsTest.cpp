/*
 * Checks the small UI widgets one by one: gauge, long press, number marker, the two pulses,
 * shining text, toggle button and pointing hint. Most tests build their widget from a short JSON
 * template with Make, where a "ref" names the object a property points to, and the hint comes from
 * its builders. They then call the widget, step simulated time and compare positions, colours or
 * texts with values worked out by hand. Frame lengths are given wherever the timing matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/EffectableNumText.h"
#include "ui/ElasticityImageController.h"
#include "ui/FadeImageController.h"
#include "ui/GaugeController.h"
#include "ui/IlluminationText.h"
#include "ui/OnePointPanelBuilder.h"
#include "ui/OnePointPanelController.h"
#include "ui/ToggleButtonController.h"
#include "ui/UiLongPress.h"
#include "ui/UiLongPressEventListener.h"

namespace {

class WidgetTest : public uitest::UiFixture {
protected:
    // The new object becomes a child of the canvas. Malformed JSON throws in parse, which fails
    // the test before any widget exists.
    engine::GameObject& Make(const char* json) {
        return engine::Instantiate(
            engine::Template::FromJson("Prefabs/TestWidget", nlohmann::json::parse(json)), &Canvas());
    }
};

TEST_F(WidgetTest, GaugeWidthIsTheRatioOfTheFullBarRoundedUp) {
    engine::GameObject& root = Make(R"({"name": "Gauge",
      "components": [{"class": "GaugeController", "properties": {"bar": {"ref": "Bar"}}}],
      "children": [{"name": "Bar", "rect": {"sizeDelta": [200, 20]}, "components": [{"class": "Image"}]}]})");
    auto* gauge = root.GetComponent<GaugeController>();
    struct Case {
        float value;
        float max;
        float ratio;
        float width;
    };
    // The bar is 200 wide: 30 of 120 gives 50, and 1 of 3 gives 66.67, rounded up to 67. A value
    // equal to its maximum is full even at -1, while a maximum of zero or a NaN value gives an
    // empty bar.
    const std::vector<Case> cases{
        {30, 120, 0.25f, 50}, {1, 3, 1.0f / 3.0f, 67},
        {120, 120, 1, 200},   {0, 120, 0, 0},
        {-1, -1, 1, 200},     {0, 0, 0, 0},
        {5, 0, 0, 0},         {std::numeric_limits<float>::quiet_NaN(), 10, 0, 0},
    };
    for (const Case& c : cases) {
        gauge->SetGauge(c.value, c.max);
        EXPECT_FLOAT_EQ(gauge->GetRatio(), c.ratio) << c.value << "/" << c.max;
        EXPECT_EQ(root.Find("Bar")->Rect().GetSizeDelta().x, c.width) << c.value << "/" << c.max;
        EXPECT_EQ(root.Find("Bar")->Rect().GetSizeDelta().y, 20);
    }
}

// Keeps the ids of clicks but the real time of long presses, because the test measures the gaps
// between repeats.
class PressRecorder : public UiLongPressEventListener {
public:
    void OnClick(int id) override { clicks.push_back(id); }
    void OnLongPress(int id) override { longPresses.push_back(engine::Time::RealTimeSinceStart()); }
    std::vector<int> clicks;
    std::vector<double> longPresses;
};

TEST_F(WidgetTest, LongPressRepeatsInRealTimeAndThenNeverClicks) {
    engine::GameObject& button = Make(R"({"name": "Hold", "rect": {"sizeDelta": [200, 100]},
      "components": [{"class": "Image"}, {"class": "UiLongPress"}]})");
    // Handed over by pointer, so it has to stay alive while the button is being pressed.
    PressRecorder recorder;
    button.GetComponent<UiLongPress>()->SetUiLongPressEventListener(7, &recorder);
    const engine::Vector2 at = engine::UiHarness::CenterOf(button);

    // A short tap: one click at the release.
    engine::PointerInput::Press(at);
    // 0.2 s is under the 0.4 s after which a hold begins to repeat.
    StepFrames(20, 0.01f);
    engine::PointerInput::Release(at);
    EXPECT_EQ(recorder.clicks, std::vector<int>{7});
    EXPECT_TRUE(recorder.longPresses.empty());

    // Held for a second with the game paused: repeats from 0.4 s every 0.1 s, and no click.
    engine::Time::SetTimeScale(0.0f);
    const double pressedAt = engine::Time::RealTimeSinceStart();
    engine::PointerInput::Press(at);
    // With the time scale at 0, only a timer that follows real time can advance during this
    // second.
    for (int i = 0; i < 100; ++i)
        Step(0.01f, 0.01f);
    engine::PointerInput::Release(at);
    // Set back before the assertions, because a failed ASSERT leaves the test at once and would
    // skip it.
    engine::Time::SetTimeScale(1.0f);
    // Each repeat fires in the first frame past its time, so a gap is 0.1 s plus at most a frame.
    ASSERT_EQ(recorder.longPresses.size(), 6u);
    EXPECT_GT(recorder.longPresses[0] - pressedAt, 0.4);
    EXPECT_LE(recorder.longPresses[0] - pressedAt, 0.4 + 0.0101);
    for (std::size_t i = 1; i < recorder.longPresses.size(); ++i) {
        const double gap = recorder.longPresses[i] - recorder.longPresses[i - 1];
        EXPECT_GT(gap, 0.1 - 1e-6) << i;
        EXPECT_LE(gap, 0.1 + 0.0101) << i;
    }
    // The one click is from the short tap above; releasing after a long press adds none.
    EXPECT_EQ(recorder.clicks.size(), 1u);
}

TEST_F(WidgetTest, NumberMarkerFloatsTheSaturatedDifference) {
    engine::GameObject& root = Make(R"({"name": "Count",
      "components": [{"class": "EffectableNumText", "properties": {
          "text": {"ref": "Value", "component": "Text"}, "toastBase": {"ref": "Marker", "component": "Text"}}}],
      "children": [{"name": "Value", "components": [{"class": "Text"}]},
                   {"name": "Marker", "active": false, "components": [{"class": "Text"}]}]})");
    auto* num = root.GetComponent<EffectableNumText>();
    num->SetShowableMaxNum(999999999);
    num->SetEnableEffect(true);
    // Collects the texts of the visible markers. They share the template's name, so the active
    // flag is what leaves the hidden template out.
    auto markers = [&] {
        std::vector<std::string> out;
        for (engine::GameObject* child : root.GetChildren())
            if (child->GetName() == "Marker" && child->IsActiveSelf())
                out.push_back(engine::UiHarness::ReadText(*child));
        return out;
    };
    struct Case {
        int64_t num;
        std::string shown;
        std::vector<std::string> marker;
        engine::Color color;
    };
    // The first marker is +6 because the widget starts from -1. The shown text stops at 999999999,
    // but the difference uses the full numbers: 1000000000000 - 42 = 999999999958. Going from
    // there to the smallest int64, and from the smallest to the largest, would overflow, so those
    // differences stop at the limits of the type. Setting the same number again makes no marker.
    const std::vector<Case> cases{
        {5, "5", {"+6"}, EffectableNumText::PLUS},
        {5, "5", {}, EffectableNumText::PLUS},
        {2, "2", {"-3"}, EffectableNumText::MINUS},
        {42, "42", {"+40"}, EffectableNumText::PLUS},
        {1000000000000, "999999999", {"+999999999958"}, EffectableNumText::PLUS},
        {std::numeric_limits<int64_t>::min(),
         std::to_string(std::numeric_limits<int64_t>::min()),
         {"-9223372036854775808"},
         EffectableNumText::MINUS},
        {std::numeric_limits<int64_t>::max(), "999999999", {"+9223372036854775807"}, EffectableNumText::PLUS},
    };
    for (const Case& c : cases) {
        num->SetNum(c.num);
        EXPECT_EQ(engine::UiHarness::ReadText(*root.Find("Value")), c.shown) << c.num;
        EXPECT_EQ(markers(), c.marker) << c.num;
        if (!c.marker.empty()) {
            // A new marker is added as the last child, so this is the one just made.
            engine::GameObject* marker = root.GetChild(root.ChildCount() - 1);
            EXPECT_EQ(marker->GetComponent<engine::Text>()->GetColor(), c.color) << c.num;
            Step(0.25f);
            // A gain floats up and a loss floats down, each by 10 units in the first 0.25 s.
            const float arrow = c.color == EffectableNumText::PLUS ? 1.0f : -1.0f;
            EXPECT_FLOAT_EQ(marker->Rect().GetAnchoredPosition().y, 10.0f * arrow);
        }
        // Ends the marker's half second; the extra frame after it lets the object go before the
        // next case counts.
        Step(0.25f);
        Step();
        EXPECT_TRUE(markers().empty()) << c.num;
    }
}

TEST_F(WidgetTest, OpacityPulseFallsAndRisesAndStopsOpaque) {
    engine::GameObject& root = Make(R"({"name": "Pulse", "components": [
      {"class": "Image", "properties": {"color": [1, 0.5, 0.25, 1]}}, {"class": "FadeImageController"}]})");
    auto* pulse = root.GetComponent<FadeImageController>();
    auto* image = root.GetComponent<engine::Image>();
    pulse->AnimationStart();
    // Each entry is 50 frames of 0.02 s, so one second. The opacity moves by 0.4 a second between
    // 1 and 0.2: down to 0.6 and 0.2, up to 0.6 and 1, then down again.
    const std::vector<std::pair<int, float>> expected{
        {50, 0.6f}, {50, 0.2f}, {50, 0.6f}, {50, 1.0f}, {50, 0.6f}};
    for (const auto& [frames, alpha] : expected) {
        StepFrames(frames, 0.02f);
        // A frame is lost at each turn, so later checks drift a little.
        EXPECT_NEAR(image->GetColor().a, alpha, 0.04f);
    }
    // Only the alpha is animated; the image keeps its own colour.
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    pulse->AnimationStop();
    // The stop shows after the next frame, when the image is opaque again, so a restart falls from
    // 1 and reaches 0.6 after a second.
    Step(0.02f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    EXPECT_TRUE(pulse->IsStop());
    pulse->AnimationStart();
    StepFrames(50, 0.02f);
    EXPECT_NEAR(image->GetColor().a, 0.6f, 0.04f);
}

TEST_F(WidgetTest, HeightPulseShrinksToNinetyPercentAndAStopKeepsTheHeight) {
    engine::GameObject& root = Make(R"({"name": "Pulse", "rect": {"sizeDelta": [80, 200]},
      "components": [{"class": "Image"}, {"class": "ElasticityImageController"}]})");
    auto* pulse = root.GetComponent<ElasticityImageController>();
    pulse->AnimationStart();
    // Half a second takes the height from 200 to 190, a full second to 180, which is 90 percent,
    // and the next half second back to 190.
    StepFrames(50, 0.01f);
    EXPECT_NEAR(root.Rect().GetHeight(), 190.0f, 0.5f);
    StepFrames(50, 0.01f);
    EXPECT_NEAR(root.Rect().GetHeight(), 180.0f, 0.5f);
    StepFrames(50, 0.01f);
    EXPECT_NEAR(root.Rect().GetHeight(), 190.0f, 0.5f);
    pulse->AnimationStop();
    // Unlike the opacity pulse, a stop here leaves the size where it was, so the height is
    // compared with this reading and not with 200.
    const float reached = root.Rect().GetHeight();
    StepFrames(30, 0.01f);
    EXPECT_FLOAT_EQ(root.Rect().GetHeight(), reached);
    EXPECT_EQ(root.Rect().GetWidth(), 80.0f);
}

TEST_F(WidgetTest, ARestartedHeightPulseMeasuresTheHeightAfresh) {
    engine::GameObject& root = Make(R"({"name": "Pulse", "rect": {"sizeDelta": [80, 200]},
      "components": [{"class": "Image"}, {"class": "ElasticityImageController"}]})");
    auto* pulse = root.GetComponent<ElasticityImageController>();
    pulse->AnimationStart();
    StepFrames(50, 0.01f);
    pulse->AnimationStop();
    // Changed while the pulse is stopped. The restart has to take 400 as its full height, so a
    // second later it is 360; the old height would have given 180.
    root.Rect().SetSizeDelta({80, 400});
    pulse->AnimationStart();
    StepFrames(100, 0.01f);
    EXPECT_NEAR(root.Rect().GetHeight(), 360.0f, 0.5f) << "one pulse, over the new height";
}

TEST_F(WidgetTest, IlluminatedTextAlternatesMagentaAndYellow) {
    engine::GameObject& root = Make(R"({"name": "Shine", "components": [
      {"class": "Text", "properties": {"color": [1, 1, 1, 1]}},
      {"class": "IlluminationText", "properties": {"text": {"ref": "", "component": "Text"}}}]})");
    auto* text = root.GetComponent<engine::Text>();
    // After seven frames of 0.1 s the text still has its own white. The eighth brings magenta, and
    // eight more bring yellow.
    StepFrames(7, 0.1f);
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 1, 1, 1}));
    Step(0.1f);
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 1, 1}));
    StepFrames(8, 0.1f);
    // The green and blue parts are 235/255 and 4/255, compared exactly.
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(WidgetTest, TogglingTwiceReturnsToTheFirstFace) {
    engine::GameObject& root = Make(R"({"name": "Toggle",
      "components": [{"class": "ToggleButtonController", "properties": {
          "on": {"ref": "On", "component": "Image"}, "off": {"ref": "Off", "component": "Image"}}}],
      "children": [{"name": "On", "components": [{"class": "Image"}]},
                   {"name": "Off", "components": [{"class": "Image"}]}]})");
    auto* toggle = root.GetComponent<ToggleButtonController>();
    // Sets the starting face outright; from then on exactly one of the two images is active after
    // each call.
    toggle->SetState(true);
    EXPECT_TRUE(root.Find("On")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Off")->IsActiveSelf());
    toggle->Toggle();
    EXPECT_FALSE(root.Find("On")->IsActiveSelf());
    EXPECT_TRUE(root.Find("Off")->IsActiveSelf());
    toggle->Toggle();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(root.Find("On")->IsActiveSelf());
}

TEST_F(WidgetTest, PointingHintSwingsBetweenItsSpotAndTwentyFourRightAndDown) {
    // Both builders have to give the same movement, so one body checks the two kinds of hint.
    for (bool cursor : {false, true}) {
        OnePointPanelController& hint = cursor ? OnePointCursorBuilder().Show(Canvas(), 100, -50)
                                               : OnePointPanelBuilder().Show(Canvas(), 100, -50);
        engine::RectTransform& mark = hint.GetMark()->Rect();
        // A frame of zero length lets the hint place its mark without moving the swing on.
        Step(0.0f);
        EXPECT_EQ(mark.GetAnchoredPosition(), (engine::Vector2{100, -50}));
        // Each entry is half a second later and 12 units further along both axes. The swing takes
        // one second to reach 24 right and 24 down, and another to return.
        const std::vector<engine::Vector2> expected{
            {112, -62}, {124, -74}, {112, -62}, {100, -50}, {112, -62}};
        for (const engine::Vector2& at : expected) {
            StepFrames(5, 0.1f);
            Step(0.0f);
            EXPECT_NEAR(mark.GetAnchoredPosition().x, at.x, 1e-3f);
            EXPECT_NEAR(mark.GetAnchoredPosition().y, at.y, 1e-3f);
        }
        hint.Dismiss();
        Step();
        // An empty canvas shows that the hint took all its objects with it, so the second pass
        // starts clean.
        EXPECT_EQ(Canvas().ChildCount(), 0);
    }
}

} // namespace
