/*
 * Checks that a group of three toggle buttons keeps one choice selected and reports a change to
 * its listener after the toggles have switched. The group is placed from a template assembled in
 * SetUp, then driven either by taps, which notify, or by SetSelectIndex, which does not. The
 * recorder captures the index it is told together with the group's own index and the toggle faces
 * at that moment. The group applies its selection when it starts, so a step has to come before the
 * first check.
 */
#include "ui/RadioGroupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/ToggleButtonController.h"
#include "ui/UiTemplate.h"

namespace {

class Recorder : public OnChangedRadioGroupListener {
public:
    // Holds a reference to the fixture's pointer instead of its value, because the recorder is
    // created before Place fills that pointer in.
    explicit Recorder(RadioGroupController*& group) : mGroup(group) {}
    void OnChangedRadioGroup(int index) override {
        // What the listener sees: the toggles already changed.
        std::vector<bool> faces;
        for (int i = 0; i < 3; ++i)
            faces.push_back(Face(i));
        heard.push_back({index, mGroup->GetSelectIndex(), faces});
    }
    // Looks the toggle up by its path on the canvas, so the group must already be placed.
    static bool Face(int i) {
        return engine::UiHarness::Get("Canvas/Group/Choice" + std::to_string(i))
            .GetComponent<ToggleButtonController>()
            ->IsOn();
    }
    struct Heard {
        int index;
        int selected;
        std::vector<bool> faces;
    };
    std::vector<Heard> heard;

private:
    RadioGroupController*& mGroup;
};

// Builds one choice. The x positions are -200, 0 and 200 and the width is 180, which leaves gaps
// of 20 so a tap hits a single button. References are written from the template's root, such as
// "Choice1/On". The On and Off images ignore raycasts, so taps reach the button beneath them.
std::string Choice(int i) {
    const std::string name = "Choice" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(-200 + 200 * i) +
           R"(, 0], "sizeDelta": [180, 100]},
      "components": [{"class": "Image", "properties": {"color": "#ffffff"}}, {"class": "Button"},
                     {"class": "ToggleButtonController", "properties": {"on": {"ref": ")" +
           name + R"(/On", "component": "Image"}, "off": {"ref": ")" + name +
           R"(/Off", "component": "Image"}}}],
      "children": [{"name": "On", "components": [{"class": "Image", "properties": {"color": "#ffcc00", "raycastTarget": false}}]},
                   {"name": "Off", "components": [{"class": "Image", "properties": {"color": "#555555", "raycastTarget": false}}]}]})";
}

class RadioGroupTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Has to be written before Place loads it. The order of mButtonList defines the indices
        // that the listener hears.
        Env().WriteAsset(
            "Prefabs/TestRadioGroup.json",
            R"({"name": "Group", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"class": "RadioGroupController", "properties": {"mButtonList": [
                {"ref": "Choice0", "component": "Button"}, {"ref": "Choice1", "component": "Button"},
                {"ref": "Choice2", "component": "Button"}]}}],
            "children": [)" +
                Choice(0) + "," + Choice(1) + "," + Choice(2) + "]}");
    }
    RadioGroupController& Place() {
        mGroup = &UiTemplate::PlaceWith<RadioGroupController>("Prefabs/TestRadioGroup", Canvas());
        return *mGroup;
    }
    static std::vector<bool> Faces() { return {Recorder::Face(0), Recorder::Face(1), Recorder::Face(2)}; }
    RadioGroupController* mGroup = nullptr;
};

TEST_F(RadioGroupTest, ClickingAnotherChoiceSelectsItThenTellsTheListenerOnce) {
    auto recorder = std::make_shared<Recorder>(mGroup);
    RadioGroupController& group = Place();
    group.SetListener(recorder);
    Step();
    // Nothing has been selected by code, so the group starts on index 0.
    EXPECT_EQ(Faces(), (std::vector<bool>{true, false, false}));
    engine::UiHarness::TapPath("Canvas/Group/Choice0");
    EXPECT_TRUE(recorder->heard.empty()) << "the selected choice does nothing";
    engine::UiHarness::TapPath("Canvas/Group/Choice2");
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].index, 2);
    EXPECT_EQ(recorder->heard[0].selected, 2);
    EXPECT_EQ(recorder->heard[0].faces, (std::vector<bool>{false, false, true}));
    // Tapping the choice that is now selected must not report a second time.
    engine::UiHarness::TapPath("Canvas/Group/Choice2");
    EXPECT_EQ(recorder->heard.size(), 1u);
}

TEST_F(RadioGroupTest, SelectionByCodeShowsWithoutTellingAndWaitsForTheStart) {
    auto recorder = std::make_shared<Recorder>(mGroup);
    RadioGroupController& group = Place();
    group.SetListener(recorder);
    // Selecting this early must survive the start, which would otherwise show the default index 0.
    group.SetSelectIndex(1); // before the group starts
    Step();
    EXPECT_EQ(Faces(), (std::vector<bool>{false, true, false}));
    group.SetSelectIndex(2);
    // Once the group has started, the faces change inside the call, with no further step.
    EXPECT_EQ(Faces(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group.GetSelectIndex(), 2);
    EXPECT_TRUE(recorder->heard.empty());
}

} // namespace
