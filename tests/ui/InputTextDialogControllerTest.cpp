/*
 * Follows typed text from the input field to the listener. The field's content decides whether the
 * positive button can be pressed, and pressing it plays the sound, finishes the dialog and then
 * reports the text, while the negative button reports nothing. A recording listener owned by the
 * fixture notes what arrives and whether the dialog was already finished by then.
 */
#include "ui/InputTextDialogController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/InputTextDialogBuilder.h"
#include "ui/InputTextDialogEventListener.h"

namespace {

// Besides the text it stores the dialog's state at the moment of the call, since the order of
// dismissal and report cannot be seen afterwards.
class Recorder : public InputTextDialogEventListener {
public:
    void OnInputText(const std::string& text) override {
        texts.push_back(text);
        // The pointer is filled in after Show returns, so a report during Show would find it null.
        if (dialog != nullptr) finishedWhenHeard = dialog->IsFinish();
    }
    std::vector<std::string> texts;
    InputTextDialogController* dialog = nullptr;
    bool finishedWhenHeard = false;
};

class InputTextDialogTest : public uitest::UiFixture {
protected:
    // No argument means that no initial text is set, which is kept distinct from an empty string.
    // The builder ends with this method, whereas the recorder is a fixture member and lasts as
    // long as the dialog needs it.
    InputTextDialogController& Show(std::optional<std::string> initial = std::nullopt) {
        InputTextDialogBuilder builder;
        builder.SetTitle("ユーザーID");
        builder.SetMessage("引き継ぐユーザーIDを入力してください");
        builder.SetListener(&mRecorder);
        builder.SetInputText(std::move(initial));
        InputTextDialogController& dialog = builder.Show(Canvas());
        mRecorder.dialog = &dialog;
        Step();
        return dialog;
    }
    Recorder mRecorder;
};

TEST_F(InputTextDialogTest, OkIsUsableExactlyWhileTheFieldHoldsText) {
    struct Case {
        std::optional<std::string> initial;
        bool okAtStart;
    };
    // No text and empty text both start with OK disabled. Two spaces enable it, so the check is on
    // emptiness and does not trim.
    for (const Case& c :
         {Case{std::nullopt, false}, Case{"", false}, Case{"abc123", true}, Case{"  ", true}}) {
        InputTextDialogController& dialog = Show(c.initial);
        EXPECT_EQ(dialog.GetPositiveButton()->IsInteractable(), c.okAtStart) << c.initial.value_or("(none)");
        // Text set by code must update the button immediately; there is no step before the check.
        dialog.GetInputField()->SetText("x");
        EXPECT_TRUE(dialog.GetPositiveButton()->IsInteractable());
        dialog.GetInputField()->SetText("");
        EXPECT_FALSE(dialog.GetPositiveButton()->IsInteractable());
        dialog.Dismiss();
        Step();
    }
}

TEST_F(InputTextDialogTest, OkSoundsOnceThenDismissesThenReportsTheText) {
    InputTextDialogController& dialog = Show();
    dialog.GetInputField()->SetText("PLAYER42");
    engine::UiHarness::Tap(dialog.GetPositiveButton()->GetGameObject());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_button"});
    EXPECT_EQ(mRecorder.texts, std::vector<std::string>{"PLAYER42"});
    EXPECT_TRUE(mRecorder.finishedWhenHeard);
    Step();
    EXPECT_EQ(engine::UiHarness::Find("Canvas/InputTextDialog"), nullptr);
}

TEST_F(InputTextDialogTest, TheNegativeButtonOnlyCancelsAndTheListenerHearsNothing) {
    InputTextDialogController& dialog = Show("abc");
    engine::UiHarness::Tap(dialog.GetNegativeButton()->GetGameObject());
    Step();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_cancel"});
    EXPECT_TRUE(mRecorder.texts.empty());
    EXPECT_EQ(engine::UiHarness::Find("Canvas/InputTextDialog"), nullptr);
}

TEST_F(InputTextDialogTest, TheAlphanumericTypeKeepsOnlyLettersAndDigits) {
    // Uses its own builder because the Show helper does not set a content type.
    InputTextDialogBuilder builder;
    builder.SetContentType(engine::ContentType::Alphanumeric);
    builder.SetInputText("ab-12 あ");
    InputTextDialogController& dialog = builder.Show(Canvas());
    Step();
    // The filter applies to the initial text too: from "ab-12 あ" the hyphen, the space and the
    // kana are dropped, leaving "ab12".
    EXPECT_EQ(dialog.GetInputField()->GetText(), "ab12");
}

} // namespace
