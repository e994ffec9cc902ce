/*
 * Drives dialogs the way a player meets them: a builder or a template places one on the fixture's
 * canvas, frames are stepped, buttons are tapped by path or caption, and the results are read back
 * from the live object tree and the list of played sounds. Most checks turn on timing. Dismissing
 * marks a dialog finished at once, but its object stays in the tree until the next step, so
 * anything read through a dialog reference has to be read before that step. Two small controllers
 * defined here stand in for concrete dialogs where no builder is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "foundation/TextManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/AbstractBaseManuDialogController.h"
#include "ui/ImageDialogBuilder.h"
#include "ui/ImageDialogController.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/NoButtonDialogController.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/SimpleDialogController.h"
#include "ui/UiTemplate.h"

namespace {

// Adds nothing to the base, so the heights measured on it are the base class's own, including its
// minimum of 300.
class PlainAlertDialog : public AlertDialogController {};

// Records the state in which the close hook finds the dialog, because that state is gone once the
// frame has ended.
class HelplessMenuDialog : public AbstractBaseManuDialogController {
public:
    void OnClickHelpButton() override { ++mHelps; }
    void OnCloseDialog() override {
        // What the close hears: the cancel sound already played, the dialog finished but alive.
        mClosedFinished = IsFinish();
        // A base that can still be reached is the sign that the object was not destroyed before
        // the hook ran; ShowFrom sets that base.
        mClosedAlive = GetBase() != nullptr;
    }
    int mHelps = 0;
    bool mClosedFinished = false;
    bool mClosedAlive = false;
};

// Runs during static initialisation, so both names are known before a test places a template. The
// strings must match the controller names passed to DialogTemplate, and the bool exists just to
// give the lambda something to initialise.
const bool sRegistered = [] {
    engine::ComponentRegistry::Register<PlainAlertDialog>("PlainAlertDialog");
    engine::ComponentRegistry::Register<HelplessMenuDialog>("HelplessMenuDialog");
    return true;
}();

// A titled panel with a close button and no help button, as some menu templates are.
std::string DialogTemplate(const char* controller, bool closeButton) {
    // The raw strings are joined around the controller name and the optional reference. Without
    // closeButton the Close object is still built, but the controller gets no negativeButton
    // reference to it. Panel and background both point at the same object.
    return std::string(
               R"({"name": "Menu", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"class": "Image", "properties": {"color": [0, 0, 0, 0]}},
                     {"class": ")") +
           controller + R"(", "properties": {
                       "panel": {"ref": "Panel"}, "background": {"ref": "Panel"},
                       "title": {"ref": "Panel/Title", "component": "Text"})" +
           (closeButton ? R"(, "negativeButton": {"ref": "Panel/Close", "component": "Button"})" : "") +
           R"(}}],
      "children": [{"name": "Panel", "rect": {"sizeDelta": [680, 500]}, "children": [
          {"name": "Title", "components": [{"class": "Text"}]},
          {"name": "Close", "rect": {"sizeDelta": [200, 90]},
           "components": [{"class": "Image"}, {"class": "Button"}],
           "children": [{"name": "Text", "components": [{"class": "Text", "properties": {"text": "x"}}]}]}]}]})";
}

class DialogTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates are written with the .json ending but placed without it, so ShowKind asks for
        // "Prefabs/TestAlert".
        Env().WriteAsset("Prefabs/TestAlert.json", DialogTemplate("PlainAlertDialog", false));
        Env().WriteAsset("Prefabs/TestMenu.json", DialogTemplate("HelplessMenuDialog", true));
        // The language is fixed here because the menu test compares a caption with the
        // TextManager's own label.
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the fixture is still up.
        TextManager::Reset();
        UiFixture::TearDown();
    }

    // Places a template without a builder, which leaves the caller to do the wiring. T must be the
    // class named in the template.
    template <class T>
    T& ShowFrom(const char* path) {
        T& c = UiTemplate::PlaceWith<T>(path, Canvas());
        // Makes the placed object the dialog's base, which HelplessMenuDialog reads in its close
        // hook.
        c.SetBase(c.GetGameObject());
        return c;
    }

    // Returns the common base type so one loop can measure different kinds. The builders are
    // temporaries that die on return, so the dialog has to live on without its builder. A name
    // that matches none of the four comparisons falls through to the image dialog, which is how
    // "image" gets there.
    AlertDialogController& ShowKind(const std::string& kind) {
        if (kind == "alert") return ShowFrom<PlainAlertDialog>("Prefabs/TestAlert");
        if (kind == "menu") return ShowFrom<HelplessMenuDialog>("Prefabs/TestMenu");
        if (kind == "message") return SimpleDialogBuilder().Show(Canvas());
        if (kind == "nobutton") return NoButtonDialogBuilder().Show(Canvas());
        return ImageDialogBuilder().Show(Canvas());
    }
};

TEST_F(DialogTest, SetHeightRaisesToEachMinimumAndNeverClampsAbove) {
    struct Case {
        const char* kind;
        int asked;
        int expected;
    };
    // The zero rows reveal the minimum of a kind: 300 for alert and message, 1256 for menu, 200
    // for nobutton and 100 for image. Asking for 300 and 301 on an alert brackets its limit from
    // both sides. The 2000 rows lie above the reported maximum of 1256 and must come back
    // unchanged, since SetHeight raises but does not cap.
    const std::vector<Case> cases{
        {"alert", 0, 300},    {"alert", 300, 300},    {"alert", 301, 301}, {"alert", 2000, 2000},
        {"menu", 0, 1256},    {"menu", 1300, 1300},   {"message", 0, 300}, {"message", 2000, 2000},
        {"nobutton", 0, 200}, {"nobutton", 250, 250}, {"image", 0, 100},   {"image", 2000, 2000},
    };
    for (const Case& c : cases) {
        AlertDialogController& dialog = ShowKind(c.kind);
        dialog.SetHeight(c.asked);
        EXPECT_EQ(dialog.GetHeight(), c.expected) << c.kind << " " << c.asked;
        EXPECT_EQ(dialog.GetMaxHeight(), 1256);
        dialog.Dismiss();
        // The dismissed dialog leaves the canvas here, so the next case starts without it.
        Step();
    }
}

TEST_F(DialogTest, BackdropFadesToItsFinalDarknessInHalfASecond) {
    SimpleDialogController& dialog = SimpleDialogBuilder().Show(Canvas());
    auto* backdrop = dialog.GetGameObject().GetComponent<engine::Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.0f);
    EXPECT_EQ(dialog.Rect().GetSizeDelta(), (engine::Vector2{1000, 1000}));
    // Each step writes the alpha of the time before its own frame: 0, then 2 x 0.125 x 0.55, ...
    Step(0.125f);
    Step(0.125f);
    EXPECT_NEAR(backdrop->GetColor().a, 0.1375f, 1e-5f);
    // The third step writes the alpha for 0.25 s, and the fourth the one for 0.125 + 0.125 + 0.25
    // = 0.5 s, which is 2 x 0.5 x 0.55 = 0.55. With fewer steps the end value would not have been
    // written yet.
    Step(0.25f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.55f);
    // The darkening comes from alpha alone; the colour itself stays black.
    EXPECT_EQ(backdrop->GetColor().r, 0.0f);
}

TEST_F(DialogTest, DismissStopsTheFadeWhereItWasAndTheDialogGoesAtTheFrameEnd) {
    SimpleDialogController& dialog = SimpleDialogBuilder().Show(Canvas());
    auto* backdrop = dialog.GetGameObject().GetComponent<engine::Image>();
    // Two steps are needed because the first one still writes alpha 0. The second writes the value
    // for 0.1 s, about 0.11, which lies strictly between start and end.
    Step(0.1f);
    Step(0.1f);
    const float reached = backdrop->GetColor().a;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 0.55f);
    dialog.Dismiss();
    EXPECT_TRUE(dialog.IsFinish());
    // Read before the next step, while the backdrop still exists. Dismissing neither clears the
    // alpha nor jumps it to its end value.
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, reached);
    EXPECT_NE(engine::UiHarness::Find("Canvas/SimpleDialog"), nullptr);
    Step();
    EXPECT_EQ(engine::UiHarness::Find("Canvas/SimpleDialog"), nullptr);
    // Gives a fade that outlived its dialog many frames in which to touch the removed image and
    // raise an exception.
    StepFrames(40);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(DialogTest, AButtonPlaysItsSoundThenDismissesThenActsWithTheDialogAlive) {
    struct Case {
        const char* button;
        const char* sound;
    };
    for (const Case& c : {Case{"PositiveButton", "sound_button"}, Case{"NegativeButton", "sound_cancel"}}) {
        ClearSounds();
        SimpleDialogBuilder builder;
        // The actions are handed over before Show has returned a dialog, so they capture this
        // pointer by reference and it is filled in afterwards.
        SimpleDialogController* seen = nullptr;
        std::vector<std::string> soundsAtAction;
        bool finishedAtAction = false;
        bool aliveAtAction = false;
        // Takes a snapshot at the moment the action runs; checking after the tap could not tell
        // which of sound, dismissal and action came first.
        auto action = [&] {
            soundsAtAction = Sounds();
            finishedAtAction = seen->IsFinish();
            aliveAtAction = engine::UiHarness::Find("Canvas/SimpleDialog/Panel/Buttons") != nullptr;
        };
        // Both buttons share one action, so the recorded sound is what shows which button was
        // handled.
        builder.SetPositiveButton("はい", action);
        builder.SetNegativeButton("いいえ", action);
        seen = &builder.Show(Canvas());
        Step();
        engine::UiHarness::TapPath(std::string("Canvas/SimpleDialog/Panel/Buttons/") + c.button);
        // Equality with a one-element list proves that the sound came before the action and was
        // played once.
        EXPECT_EQ(soundsAtAction, std::vector<std::string>{c.sound}) << c.button;
        EXPECT_TRUE(finishedAtAction);
        EXPECT_TRUE(aliveAtAction);
        Step();
        EXPECT_EQ(engine::UiHarness::Find("Canvas/SimpleDialog"), nullptr);
    }
}

TEST_F(DialogTest, ABuilderWithoutSettersShowsEmptyTextsAndTemplateCaptionsAndClosesQuietly) {
    SimpleDialogController& dialog = SimpleDialogBuilder().Show(Canvas());
    Step();
    engine::GameObject& panel = engine::UiHarness::Get("Canvas/SimpleDialog/Panel");
    EXPECT_EQ(engine::UiHarness::ReadText(*panel.Find("TitleBar/Title")), "");
    EXPECT_EQ(engine::UiHarness::ReadText(*panel.Find("Scroll View")), "");
    // No caption was set, so the ones stored in the template must survive instead of being blanked
    // like the title and message.
    EXPECT_EQ(engine::UiHarness::ReadText(*panel.Find("Buttons/PositiveButton")), "OK");
    EXPECT_EQ(engine::UiHarness::ReadText(*panel.Find("Buttons/NegativeButton")), "キャンセル");
    EXPECT_GE(dialog.GetHeight(), 300);
    // No action was set either, so the tap must get through sound and dismissal without calling an
    // empty function.
    engine::UiHarness::Tap(*panel.Find("Buttons/NegativeButton"));
    Step();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_cancel"});
    EXPECT_EQ(engine::UiHarness::Find("Canvas/SimpleDialog"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(DialogTest, AButtonWithoutActionKeepsThePreviousOne) {
    int first = 0;
    int second = 0;
    SimpleDialogBuilder keep;
    keep.SetPositiveButton("決定", [&] { ++first; });
    // A null action changes nothing about the stored one, so a tap on this dialog still has to
    // count in first.
    keep.SetPositiveButton("決定", nullptr);
    keep.Show(Canvas());
    SimpleDialogBuilder replace;
    replace.SetPositiveButton("決定", [&] { ++first; });
    // A real action does replace the earlier one. Were it kept or added to, first would end at 2
    // instead of 1. This overload also swaps the default sound for the given one.
    replace.SetPositiveButton("変更", "sound_success", [&] { ++second; });
    replace.Show(Canvas());
    Step();
    // The later dialog lies above the first one; tap it first, then the one below.
    engine::UiHarness::TapText("変更");
    Step();
    engine::UiHarness::TapText("決定");
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_success", "sound_button"}));
}

TEST_F(DialogTest, SingleModeCentresThePositiveButtonAndHidesTheWiredNegativeOne) {
    int negatives = 0;
    SimpleDialogBuilder builder;
    builder.SetSingleButton(true);
    builder.SetNegativeButton("戻る", [&] { ++negatives; });
    SimpleDialogController& dialog = builder.Show(Canvas());
    Step();
    EXPECT_FALSE(dialog.GetNegativeButton()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(dialog.GetPositiveButton()->Rect().GetPivot(), (engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(dialog.GetPositiveButton()->Rect().GetAnchoredPosition(), (engine::Vector2{0, 0}));
    // Measured on the canvas, so an offset coming from a parent would show up here although the
    // button's own pivot and position look right.
    EXPECT_NEAR(engine::UiHarness::CenterOf(dialog.GetPositiveButton()->GetGameObject()).x, 360.0f, 0.01f);
    // A hidden button cannot be tapped, so its click event is fired directly to show that the
    // action was wired even in single mode.
    dialog.GetNegativeButton()->OnClick().Invoke();
    EXPECT_EQ(negatives, 1);
}

TEST_F(DialogTest, MessageSizingKeepsTheBarFromExactlyTheMaximumOn) {
    // The frame's padding is tuned after Show so that the computed height lands where the case asks.
    struct Case {
        int offsetFromMax;
        int height;
        bool bar;
    };
    // The three cases ask for computed heights of 1255, 1256 and 1556. The bar appears as soon as
    // the maximum is reached, not when it is first exceeded, and 1556 is cut back to 1256.
    for (const Case& c : {Case{-1, 1255, false}, Case{0, 1256, true}, Case{300, 1256, true}}) {
        SimpleDialogBuilder builder;
        builder.SetMessage("一行だけのお知らせです。");
        SimpleDialogController& dialog = builder.Show(Canvas());
        engine::GameObject& panel = *dialog.GetGameObject().Find("Panel");
        auto& message = *panel.Find("Scroll View/Viewport/Content/Message")->GetComponent<engine::Text>();
        // The part of the height this test leaves alone: the amount by which the scroll view is
        // shorter than its panel, stored as a negative size delta, plus the message's preferred
        // height.
        const float fixed =
            std::abs(panel.Find("Scroll View")->Rect().GetSizeDelta().y) + message.GetPreferredHeight();
        engine::RectTransform& background = panel.Find("Background")->Rect();
        // Gives the background the remainder, so the sum hits the target. If the fixed part were
        // 400, the first case would set 1256 - 1 - 400 = 855. This must happen before the step, in
        // which the dialog picks up the new padding.
        background.SetSizeDelta({background.GetSizeDelta().x, 1256.0f + c.offsetFromMax - fixed});
        Step();
        EXPECT_EQ(dialog.GetHeight(), c.height) << c.offsetFromMax;
        EXPECT_EQ(dialog.HasScrollbar(), c.bar) << c.offsetFromMax;
        EXPECT_EQ(panel.Find("Scroll View/Scrollbar")->IsActiveSelf(), c.bar) << c.offsetFromMax;
        dialog.Dismiss();
        Step();
    }
}

TEST_F(DialogTest, AShortMessageFitsWithoutBarAndALongOneScrollsAtTheMaximum) {
    SimpleDialogBuilder shortOne;
    shortOne.SetMessage("保存しました。");
    SimpleDialogController& small = shortOne.Show(Canvas());
    std::string lines;
    // Forty lines are far more than the maximum height can show, whatever the exact line height of
    // the font.
    for (int i = 1; i <= 40; ++i)
        lines += "第" + std::to_string(i) + "階層の記録をここに書きます。\n";
    SimpleDialogBuilder longOne;
    longOne.SetMessage(lines);
    SimpleDialogController& large = longOne.Show(Canvas());
    Step();
    EXPECT_GE(small.GetHeight(), 300);
    EXPECT_LT(small.GetHeight(), 500);
    EXPECT_FALSE(small.HasScrollbar());
    EXPECT_EQ(large.GetHeight(), 1256);
    EXPECT_TRUE(large.HasScrollbar());
    // The scroll content holds the whole message, so the view scrolls to its last line.
    auto* content = large.GetGameObject().Find("Panel/Scroll View/Viewport/Content");
    // The content is taller than the whole dialog may become, so it was not cut down to the
    // visible area.
    EXPECT_GT(content->Rect().GetHeight(), 1256.0f);
}

TEST_F(DialogTest, ANoButtonDialogGoesDownToItsOwnMinimum) {
    NoButtonDialogController& empty = NoButtonDialogBuilder().Show(Canvas());
    Step();
    // With neither title nor message the height stops at this kind's minimum of 200, below the 300
    // of a message dialog.
    EXPECT_EQ(empty.GetHeight(), 200);
    NoButtonDialogBuilder waiting;
    waiting.SetTitle("通信中");
    waiting.SetMessage("しばらくお待ちください");
    NoButtonDialogController& dialog = waiting.Show(Canvas());
    Step();
    EXPECT_GT(dialog.GetHeight(), 200);
    EXPECT_FALSE(dialog.HasScrollbar());
    EXPECT_NE(engine::UiHarness::FindByText("しばらくお待ちください"), nullptr);
}

TEST_F(DialogTest, AnActionMayOpenADialogThatDrawsAboveTheClosingOne) {
    // Declared ahead of first and captured by reference, so it is still alive when the tap runs
    // the action.
    SimpleDialogBuilder second;
    second.SetMessage("二つ目");
    SimpleDialogBuilder first;
    first.SetPositiveButton("次へ", [&] { second.Show(Canvas()); });
    first.Show(Canvas());
    Step();
    engine::UiHarness::TapText("次へ");
    // The first dialog is finished but not yet removed, so both are children for the rest of this
    // frame. The new one sits at index 1, and later siblings are drawn on top.
    ASSERT_EQ(Canvas().ChildCount(), 2);
    EXPECT_EQ(engine::UiHarness::ReadText(*Canvas().GetChild(1)->Find("Panel/Scroll View")), "二つ目");
    Step();
    EXPECT_EQ(Canvas().ChildCount(), 1);
}

TEST_F(DialogTest, AMenuDialogWithoutHelpStillGetsItsCloseButton) {
    auto& menu = ShowFrom<HelplessMenuDialog>("Prefabs/TestMenu");
    Step();
    // The template's caption is "x", so finding the label here proves that the controller set up
    // the close button although no help button was given.
    EXPECT_EQ(engine::UiHarness::ReadText(*menu.GetGameObject().Find("Panel/Close")),
              TextManager::Get(TextManager::KEY::LABEL_CLOSE));
    engine::UiHarness::TapPath("Canvas/Menu/Panel/Close");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_cancel"});
    // The flags live in the dialog itself and have to be read before the step below removes it.
    EXPECT_TRUE(menu.mClosedFinished);
    EXPECT_TRUE(menu.mClosedAlive);
    Step();
    EXPECT_EQ(engine::UiHarness::Find("Canvas/Menu"), nullptr);
}

} // namespace
