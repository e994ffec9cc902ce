/*
 * Checks which text an InputField accepts, which events it raises and what it draws. SetUp builds
 * a field with a child for the text and one for the placeholder, and listeners store changes in
 * mChanges and finished edits in mEnded. Text goes in through TypeText, Paste or SetText, and the
 * tests expect the same character filter on each of these. The later tests cover focus, which is a
 * single static pointer shared by the fields, and the caret in a rendered frame.
 */
#include "engine/ui/InputField.h"

#include "engine/render/UiRenderer.h"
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
        // The field starts as Alphanumeric; tests that need kana or punctuation switch it to
        // Standard first. The two references are resolved to the Text components of the children
        // below.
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
    // Lambdas without captures convert to plain function pointers, so the three ways in fit one
    // table.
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
        // Refused characters are dropped one by one and the rest is kept: ab/1?c-2 leaves ab1c2.
        EXPECT_EQ(mField->GetText(), "ab1c2") << way.way;
        way.enter(*mField, "/");
        way.enter(*mField, "?");
        way.enter(*mField, "-");
        // Typing or pasting a refused character adds nothing, but SetText replaces the whole text,
        // so its filtered result is empty. The std::string makes this a comparison of contents;
        // two const char* would compare addresses.
        EXPECT_EQ(mField->GetText(), way.way == std::string("set") ? "" : "ab1c2") << way.way;
    }
    mField->SetText("");
    // Letters outside the Latin alphabet do not count as alphanumeric here.
    mField->TypeText("名前");
    EXPECT_EQ(mField->GetText(), "");
}

TEST_F(InputFieldTest, StandardFieldTakesAnyTextButNoLineBreaks) {
    mField->SetContentType(ContentType::Standard);
    mField->TypeText("勇者/?-");
    // Only the line break goes; the parts around it join up as ab.
    mField->Paste("a\nb");
    EXPECT_EQ(mField->GetText(), "勇者/?-ab");
}

TEST_F(InputFieldTest, StandardFieldRefusesEveryControlAndSeparatorOnEveryWayIn) {
    mField->SetContentType(ContentType::Standard);
    struct Case {
        const char* way;
        void (*enter)(InputField&, const std::string&);
    };
    // SetText replaces where the other two append, so this entry passes ab together with the
    // refused character. That way the same result, ab, is expected from all three.
    const std::vector<Case> ways = {
        {"typed", [](InputField& f, const std::string& s) { f.TypeText(s); }},
        {"pasted", [](InputField& f, const std::string& s) { f.Paste(s); }},
        {"set", [](InputField& f, const std::string& s) { f.SetText("ab" + s); }},
    };
    // C0, DEL, both ends of C1 (U+0085 is a line break), line and paragraph separators.
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"U+0009", "\t"},     {"U+007F", "\x7f"},   {"U+0080", "\u0080"}, {"U+0085", "\u0085"},
        {"U+009F", "\u009f"}, {"U+2028", "\u2028"}, {"U+2029", "\u2029"},
    };
    for (const Case& way : ways) {
        for (const auto& [name, c] : refused) {
            mField->SetText("ab");
            way.enter(*mField, c);
            EXPECT_EQ(mField->GetText(), "ab") << way.way << " " << name;
        }
    }
    // The neighbours of the refused ranges are ordinary text.
    mField->SetText("");
    // U+00A0 comes right after U+009F and U+2027 right before U+2028, so a refused range that is
    // one too wide would drop them.
    mField->TypeText("\u00a0\u00e9\u2027\u2030");
    EXPECT_EQ(mField->GetText(), "\u00a0\u00e9\u2027\u2030");
}

TEST_F(InputFieldTest, ChangeEventFiresOnEveryChangeIncludingSetByCode) {
    mField->SetText("abc");
    mField->TypeText("d");
    mField->Backspace();
    mField->SetText("abc");
    mField->TypeText("/");
    // Five calls give three events: setting the same abc again and typing a refused character
    // leave the text as it was, so neither is reported.
    EXPECT_EQ(mChanges, (std::vector<std::string>{"abc", "abcd", "abc"}));
}

TEST_F(InputFieldTest, CharacterLimitCutsTheText) {
    mField->SetContentType(ContentType::Standard);
    mField->SetCharacterLimit(4);
    // The limit counts characters, not bytes: these kana take three bytes each in UTF-8, yet four
    // of them stay. A full field then takes no more typing.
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
    // Read as markup, this would show just x. The placeholder reacts within SetText, as no Step
    // runs before the checks.
    mField->SetText("<color=#f00>x</color>");
    EXPECT_EQ(shown->GetVisibleText(), "<color=#f00>x</color>");
    EXPECT_FALSE(placeholder->IsEnabled());
}

TEST_F(InputFieldTest, TapFocusesAndLosingFocusEndsTheEdit) {
    UiHarness::Tap(mField->GetGameObject());
    EXPECT_EQ(InputField::GetFocused(), mField);
    InputField::GetFocused()->TypeText("hero1");
    // Submit both drops the focus and ends the edit, and the end must be reported once, with the
    // final text.
    mField->Submit();
    EXPECT_EQ(InputField::GetFocused(), nullptr);
    EXPECT_EQ(mEnded, (std::vector<std::string>{"hero1"}));
}

TEST_F(InputFieldTest, FocusedFieldShowsACaretAfterItsText) {
    // The field is empty, so the placeholder would be drawn and its glyphs could be counted as
    // bright columns.
    mField->GetGameObject().Find("Placeholder")->SetActive(false);
    Text* shown = mField->GetTextComponent();
    shown->SetColor({1, 1, 1, 1});
    shown->SetFontSize(30);
    // Counts the columns with at least one bright pixel in the rows around the field. The break
    // makes a column count once however tall the bright part is, so for a lone caret the result is
    // its width in pixels.
    auto whiteColumns = [](const Bitmap& frame) {
        int columns = 0;
        for (int x = 0; x < UiRenderer::WIDTH; ++x) {
            for (int y = 600; y < 680; ++y) {
                if (frame.GetPixel(x, y).r > 200 && frame.GetPixel(x, y).g > 200) {
                    ++columns;
                    break;
                }
            }
        }
        return columns;
    };
    // On a black field with no text, the count starts at 0 and what appears later can only be the
    // caret.
    mField->GetGameObject().GetComponent<Image>()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(whiteColumns(UiRenderer::RenderFrame()), 0);
    mField->ActivateInputField();
    // The caret blinks on real time: shown in the first half of each second, hidden in the second.
    mEngine->Step(0.0f, 0.2f);
    const Bitmap on = UiRenderer::RenderFrame();
    // A range, not an exact width, leaves room for how the caret's edges fall on the pixels.
    EXPECT_GE(whiteColumns(on), 1);
    EXPECT_LE(whiteColumns(on), 3);
    mEngine->Step(0.0f, 0.5f);
    EXPECT_EQ(whiteColumns(UiRenderer::RenderFrame()), 0);
}
