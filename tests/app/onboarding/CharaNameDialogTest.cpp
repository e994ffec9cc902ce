/*
 * Types into the name dialog, taps its buttons and reads the visible texts to check the way from
 * input to stored name. OK opens a confirmation; accepting that stores the name and calls the
 * listener, while going back returns to the input with the name still in it. The random button
 * fills the field from CharaNameTable and leaves the dialog open. SetUp shows the dialog and looks
 * up its controller, on which the helper methods rely.
 */
#include "app/onboarding/DecideCharaNameDialogBuilder.h"
#include "app/onboarding/InputCharaNameDialogController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/onboarding/CharaNameTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/app/onboarding/OnboardingFixture.h"

namespace {

using engine::UiHarness;

// Counts the calls, so that both an early finish and a repeated one can be seen.
class FinishProbe : public engine::Component, public FirstStartDialogEventListener {
public:
    void OnFinish() override { ++finished; }
    int finished = 0;
};

class CharaNameDialogTest : public onboardingtest::OnboardingFixture {
protected:
    void SetUp() override {
        OnboardingFixture::SetUp();
        mProbe = &engine::GameObject::Create("probe").AddComponent<FinishProbe>();
        DecideCharaNameDialogBuilder::Show(Canvas(), *mProbe);
        StepFrames(40);
        engine::GameObject* root = UiHarness::Find("Canvas/InputCharaNameDialog");
        ASSERT_NE(root, nullptr);
        mDialog = root->GetComponent<InputCharaNameDialogController>();
        ASSERT_NE(mDialog, nullptr);
    }
    engine::InputField& Field() { return *mDialog->GetInputField(); }
    bool OkEnabled() { return mDialog->GetPositiveButton()->IsInteractable(); }
    void Type(const std::string& text) {
        Field().SetText(text);
        // The trimmed text and the state of the OK button are read after this frame.
        Step();
    }
    static bool Shows(const std::string& text) {
        const std::vector<std::string> texts = UiHarness::VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    FinishProbe* mProbe = nullptr;
    InputCharaNameDialogController* mDialog = nullptr;
};

TEST_F(CharaNameDialogTest, EveryChangeIsTrimmedAndBlanksKeepOkDisabled) {
    struct Case {
        std::string typed;
        std::string field;
    };
    EXPECT_FALSE(OkEnabled());
    // The bytes E3 80 80 are U+3000, the full-width space, which has to be trimmed like an
    // ordinary space, a tab or a line feed. Only the ends are cut: the space inside メイ リン stays.
    for (const Case& c : {Case{" リナ ", "リナ"}, Case{"\xE3\x80\x80アン\xE3\x80\x80", "アン"},
                          Case{"\tミア\n", "ミア"}, Case{"   ", ""}, Case{"\xE3\x80\x80 \xE3\x80\x80", ""},
                          Case{"メイ リン", "メイ リン"}, Case{"", ""}}) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(Field().GetText(), c.field);
        EXPECT_EQ(OkEnabled(), !c.field.empty());
    }
}

TEST_F(CharaNameDialogTest, TheFieldHoldsAtMostTwelveCharacters) {
    // Thirteen characters go in and the last one, ス, is dropped. Each takes three bytes in UTF-8,
    // so the limit of twelve counts characters and not bytes.
    Type("アイウエオカキクケコサシス");
    EXPECT_EQ(Field().GetText(), "アイウエオカキクケコサシ");
}

TEST_F(CharaNameDialogTest, RandomWritesATableNameAndEnablesOk) {
    const auto& names = CharaNameTable::NAME_TABLE_FEMALE_JAPANESE();
    // The first and the last index of the table, and one from the middle.
    for (int drawn : {0, 751, 377}) {
        SCOPED_TRACE(drawn);
        // The scripted value is what the dialog's next draw returns, so the expected name is the
        // one at that index.
        engine::Random::UseScripted().Push(drawn);
        // An empty field disables OK, so the check below shows that the draw enabled it again.
        Type("");
        ClearSounds();
        UiHarness::Tap(mDialog->GetNegativeButton()->GetGameObject());
        Step();
        EXPECT_EQ(Field().GetText(), names[static_cast<std::size_t>(drawn)]);
        EXPECT_TRUE(OkEnabled());
        EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_button"});
        // The dialog stays for another draw or an edit.
        EXPECT_FALSE(mDialog->IsFinish());
    }
    // Fixed names at both ends, since the comparisons in the loop would still hold if the table
    // itself had changed.
    EXPECT_EQ(names[0], "アビー");
    EXPECT_EQ(names[751], "ゾーラ");
}

TEST_F(CharaNameDialogTest, ReturnFromTheConfirmationKeepsTheName) {
    Type("リナ");
    UiHarness::Tap(mDialog->GetPositiveButton()->GetGameObject());
    StepFrames(40);
    EXPECT_TRUE(Shows("「リナ」でよろしいですか？"));
    apptest::Screenshot("CharaNameConfirm");
    UiHarness::TapText("戻る");
    StepFrames(2);
    EXPECT_FALSE(Shows("「リナ」でよろしいですか？"));
    EXPECT_FALSE(mDialog->IsFinish());
    EXPECT_EQ(Field().GetText(), "リナ");
    // Until the confirmation is accepted, the listener hears nothing and no name is stored.
    EXPECT_EQ(mProbe->finished, 0);
    EXPECT_TRUE(StoredGame().name.empty());
}

TEST_F(CharaNameDialogTest, ConfirmedNamesAreStoredAsTyped) {
    // The names carry markup, quotes and pieces of SQL, which must reach the database unchanged.
    // The longest, with the color tag, has exactly twelve characters and so still fits the field.
    for (const std::string& name : {std::string("リナ"), std::string("<color=red>ア"),
                                    std::string("O'Ren\";--"), std::string("'); DROP")}) {
        SCOPED_TRACE(name);
        // Each name gets a new dialog and an empty stored name, so a value left from the previous
        // round cannot pass the checks.
        TearDown();
        SetUp();
        Type(name);
        if (name == "リナ") apptest::Screenshot("CharaNameDialog");
        UiHarness::Tap(mDialog->GetPositiveButton()->GetGameObject());
        StepFrames(40);
        // Markup in a name is shown, never applied.
        EXPECT_TRUE(Shows("「" + name + "」でよろしいですか？"));
        UiHarness::TapText("OK");
        Step();
        EXPECT_EQ(mProbe->finished, 1);
        EXPECT_EQ(UiHarness::Find("Canvas/InputCharaNameDialog"), nullptr);
        const GameTransactionData stored = StoredGame();
        EXPECT_EQ(stored.name, name);
        EXPECT_EQ(stored.eachFlgs, "1");
    }
}

} // namespace
