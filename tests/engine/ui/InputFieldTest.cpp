#include "engine/ui/InputField.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& field = FromJson({
            {"name", "Field"},
            {"rect", {{"sizeDelta", {400, 60}}}},
            {"components",
             {{{"class", "Image"}},
              {{"class", "InputField"},
               {"properties",
                {{"contentType", "Alphanumeric"},
                 {"textComponent", {{"ref", "Text"}, {"component", "Text"}}},
                 {"placeholder", {{"ref", "Placeholder"}, {"component", "Text"}}}}}}}},
            {"children",
             {{{"name", "Text"}, {"components", {{{"class", "Text"}}}}},
              {{"name", "Placeholder"},
               {"components", {{{"class", "Text"}, {"properties", {{"text", "ユーザーID"}}}}}}}}},
        });
        mField = field.GetComponent<InputField>();
        mField->OnValueChanged().AddListener([this](const std::string& text) { mChanges.push_back(text); });
        mField->OnEndEdit().AddListener([this](const std::string& text) { mEnded.push_back(text); });
    }

    InputField* mField = nullptr;
    std::vector<std::string> mChanges;
    std::vector<std::string> mEnded;
};

} // namespace

TEST_F(InputFieldTest, AlphanumericRejectsOtherCharactersOnEveryWayIn) {
    struct Case {
        const char* way;
        void (*enter)(InputField&, const char*);
    };
    const std::vector<Case> ways = {
        {"typed", [](InputField& f, const char* s) { f.TypeText(s); }},
        {"pasted", [](InputField& f, const char* s) { f.Paste(s); }},
        {"set", [](InputField& f, const char* s) { f.SetText(s); }},
    };
    for (const Case& way : ways) {
        mField->SetText("");
        way.enter(*mField, "ab/1?c-2");
        EXPECT_EQ(mField->GetText(), "ab1c2") << way.way;
        way.enter(*mField, "/");
        way.enter(*mField, "?");
        way.enter(*mField, "-");
        EXPECT_EQ(mField->GetText(), way.way == std::string("set") ? "" : "ab1c2") << way.way;
    }
    mField->SetText("");
    mField->TypeText("名前");
    EXPECT_EQ(mField->GetText(), "");
}

TEST_F(InputFieldTest, StandardFieldTakesAnyTextButNoLineBreaks) {
    mField->SetContentType(ContentType::Standard);
    mField->TypeText("勇者/?-");
    mField->Paste("a\nb");
    EXPECT_EQ(mField->GetText(), "勇者/?-ab");
}

TEST_F(InputFieldTest, ChangeEventFiresOnEveryChangeIncludingSetByCode) {
    mField->SetText("abc");
    mField->TypeText("d");
    mField->Backspace();
    mField->SetText("abc");
    mField->TypeText("/");
    EXPECT_EQ(mChanges, (std::vector<std::string>{"abc", "abcd", "abc"}));
}

TEST_F(InputFieldTest, CharacterLimitCutsTheText) {
    mField->SetContentType(ContentType::Standard);
    mField->SetCharacterLimit(4);
    mField->SetText("あいうえお");
    EXPECT_EQ(mField->GetText(), "あいうえ");
    mField->TypeText("x");
    EXPECT_EQ(mField->GetText(), "あいうえ");
}

TEST_F(InputFieldTest, ShownTextIsLiteralAndPlaceholderShowsOnlyWhenEmpty) {
    mField->SetContentType(ContentType::Standard);
    Text* shown = mField->GetGameObject().Find("Text")->GetComponent<Text>();
    Text* placeholder = mField->GetGameObject().Find("Placeholder")->GetComponent<Text>();
    EXPECT_TRUE(placeholder->IsEnabled());
    mField->SetText("<color=#f00>x</color>");
    EXPECT_EQ(shown->GetVisibleText(), "<color=#f00>x</color>");
    EXPECT_FALSE(placeholder->IsEnabled());
}

TEST_F(InputFieldTest, TapFocusesAndLosingFocusEndsTheEdit) {
    UiHarness::Tap(mField->GetGameObject());
    EXPECT_EQ(InputField::GetFocused(), mField);
    InputField::GetFocused()->TypeText("hero1");
    mField->Submit();
    EXPECT_EQ(InputField::GetFocused(), nullptr);
    EXPECT_EQ(mEnded, (std::vector<std::string>{"hero1"}));
}
