/*
 * Checks how text is broken into lines, placed in a box, coloured by tags, shrunk and cut with an
 * ellipsis. LayoutAt and FitAt fill a TextLayoutInput and run the layout, and Lines turns the
 * result back into strings that can be compared. Box widths are mostly built from the font's own
 * advances, so the expectations do not rest on the exact metrics of the installed font. The markup
 * tests call RichText directly, without a layout.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The lines of a layout as UTF-8 strings, for readable expectations.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const TextLine& line : r.lines) {
        std::u32string s;
        // A line owns no glyphs; it is a range in the glyph array shared by the whole result.
        for (size_t i = 0; i < line.glyphCount; ++i) {
            s.push_back(r.glyphs[line.firstGlyph + i].codepoint);
        }
        out.push_back(RichText::EncodeUtf8(s));
    }
    return out;
}

// The size of 20 must match the one in Advance below, since widths are given as multiples of it.
// The height of 200 matters only for vertical alignment.
TextLayoutResult LayoutAt(const std::string& text, float width, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextLayoutInput in;
    in.text = text;
    in.fontSize = 20;
    in.width = width;
    in.height = 200;
    in.alignment = anchor;
    return TextLayout::Layout(in);
}

float Advance(char32_t c) { return Font::Default().GetAdvance(c, 20); }

} // namespace

TEST(TextLayout, DefaultFontIsTheInstalledJapaneseFont) {
    EXPECT_FALSE(Font::FindDefaultFontPath().empty());
    // A path alone would not show that the font can draw Japanese; a kana with a non-empty bitmap
    // does.
    EXPECT_GT(Font::Default().GetGlyph(U'あ', 20).coverage.size(), 0u);
}

TEST(TextLayout, LineBreaking) {
    const float kana = Advance(U'あ');
    const float latin = Advance(U'a');
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // In the seam case the first line still has room for o, but ok is a word and stays whole, so
    // both letters go down and で joins them. A width of 0 means no limit. The space at a wrap
    // belongs to neither line, as "ab cd" shows, whereas an empty line between two typed breaks is
    // kept.
    const std::vector<Case> cases = {
        {"japanese breaks between any two characters",
         "あいうえおかき",
         kana * 3.0f,
         {"あいう", "えおか", "き"}},
        {"latin words stay whole", "hello big world", latin * 9.0f, {"hello big", "world"}},
        {"a word wider than the box is cut", "abcdefghij", latin * 4.0f, {"abcd", "efgh", "ij"}},
        {"latin next to japanese may break at the seam",
         "はいokです",
         kana * 2.0f + latin * 1.0f,
         {"はい", "okで", "す"}},
        {"explicit line breaks", "一行目\n\n三行目", kana * 10.0f, {"一行目", "", "三行目"}},
        {"no wrapping without a width", "あいうえお", 0.0f, {"あいうえお"}},
        {"a wrapped line does not start with the space", "ab cd", latin * 3.0f, {"ab", "cd"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(LayoutAt(c.text, c.width)), c.lines) << c.name;
    }
}

TEST(TextLayout, JapaneseLineBreakingRulesMoveTheCharacterBeforeDown) {
    const float kana = Advance(U'あ');
    struct Case {
        const char* name;
        std::string text;
        int width; // in full-width characters
        std::vector<std::string> lines;
    };
    // At three wide, あいう。 would leave the full stop at the start of line two, so う moves down with
    // it: あい, then う。え, then お. An opening bracket works the other way and goes down itself when
    // it would end a line. When no break is allowed anywhere, as in a run of full stops, the line
    // is cut at the width so that the layout still moves forward.
    const std::vector<Case> cases = {
        {"a full stop never starts a line", "あいう。えお", 3, {"あい", "う。え", "お"}},
        {"two closing marks in a row go down together", "あいう！？", 3, {"あい", "う！？"}},
        {"a closing bracket never starts a line", "あい「う」え", 3, {"あい", "「う」", "え"}},
        {"an opening bracket never ends a line", "あい「うえ", 3, {"あい", "「うえ"}},
        {"small kana stay with the kana before", "あいっうえ", 2, {"あ", "いっ", "うえ"}},
        {"the long-vowel mark stays with the kana before", "コーヒーです", 3, {"コー", "ヒーで", "す"}},
        {"a comma never starts a line", "はい、そうです", 2, {"は", "い、", "そう", "です"}},
        {"a run without any allowed break is still cut", "。。。。", 2, {"。。", "。。"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(LayoutAt(c.text, kana * static_cast<float>(c.width))), c.lines) << c.name;
    }
}

TEST(TextLayout, PreferredHeightIsLinesTimesTheFontLineHeight) {
    const float lineHeight = Font::Default().GetMetrics(20).lineHeight;
    EXPECT_GT(lineHeight, 19.0f);
    // Empty text has no lines at all, so it takes no height, unlike an empty line between two
    // breaks.
    EXPECT_FLOAT_EQ(LayoutAt("", 100).preferredHeight, 0.0f);
    EXPECT_FLOAT_EQ(LayoutAt("あ", 100).preferredHeight, lineHeight);
    // Seven characters at three to a line make lines of 3, 3 and 1.
    EXPECT_FLOAT_EQ(LayoutAt("あいうえおかき", Advance(U'あ') * 3.0f).preferredHeight, 3.0f * lineHeight);
    EXPECT_FLOAT_EQ(LayoutAt("a\nb", 100).preferredHeight, 2.0f * lineHeight);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    const float w = Advance(U'あ') * 2.0f;
    const float lineHeight = Font::Default().GetMetrics(20).lineHeight;
    const TextLayoutResult left = LayoutAt("ああ", 100, TextAnchor::UpperLeft);
    const TextLayoutResult centre = LayoutAt("ああ", 100, TextAnchor::MiddleCenter);
    const TextLayoutResult right = LayoutAt("ああ", 100, TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(left.glyphs[0].x, 0.0f);
    // The free space is 100 - w; centring puts half of it on the left and right alignment puts all
    // of it there.
    EXPECT_FLOAT_EQ(centre.glyphs[0].x, (100.0f - w) / 2.0f);
    EXPECT_FLOAT_EQ(right.glyphs[0].x, 100.0f - w);
    // Comparing with the top-aligned baseline cancels the font's ascent, so just the vertical
    // shift of the line in the 200-high box is left.
    EXPECT_FLOAT_EQ(centre.glyphs[0].baseline - left.glyphs[0].baseline, (200.0f - lineHeight) / 2.0f);
    EXPECT_FLOAT_EQ(right.glyphs[0].baseline - left.glyphs[0].baseline, 200.0f - lineHeight);
}

TEST(TextLayout, ColourTagsColourTheirCharactersAndNest) {
    // The tags take up no glyphs, so indices 0 to 4 are a to e. Closing the inner tag returns to
    // the outer red for d, not to no colour. The short form #f00 means full red, and 7f is 127 of
    // 255.
    const TextLayoutResult r = LayoutAt("a<color=#f00>b<color=#00ff7f>c</color>d</color>e", 300);
    ASSERT_EQ(Lines(r), std::vector<std::string>{"abcde"});
    EXPECT_FALSE(r.glyphs[0].color.has_value());
    EXPECT_EQ(r.glyphs[1].color, (TagColor{1, 0, 0, 1}));
    EXPECT_EQ(r.glyphs[2].color, (TagColor{0, 1, 127.0f / 255.0f, 1}));
    EXPECT_EQ(r.glyphs[3].color, (TagColor{1, 0, 0, 1}));
    EXPECT_FALSE(r.glyphs[4].color.has_value());
}

TEST(TextLayout, MarkupThatIsNotAColourTagIsShownAsTyped) {
    struct Case {
        std::string text;
        bool rich;
        std::string shown;
    };
    // A tag is removed only when it is valid, opened and rich text is on. #12 has neither three
    // nor six digits, so it stays visible, and so does its closing tag, which has nothing to
    // close.
    const std::vector<Case> cases = {
        {"<color=#ff0000>赤</color>", false, "<color=#ff0000>赤</color>"},
        {"<color=#ff0000>赤</color>", true, "赤"},
        {"</color>x", true, "</color>x"},
        {"<color=#12>x</color>", true, "<color=#12>x</color>"},
        {"<b>太字</b>", true, "<b>太字</b>"},
        {"a < b", true, "a < b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::VisibleText(c.text, c.rich), c.shown) << c.text;
    }
}

TEST(TextLayout, ALiteralSpanShowsTypedMarkupInsideColouredGameText) {
    const std::string name = "<color=#f00>ボス</color>";
    const std::string text = "<color=#00ff00>" + RichText::Literal(name) + "</color>さん";
    // The name's own tags are shown as characters, while the green tag around the literal span
    // still applies to them and ends before さん.
    EXPECT_EQ(RichText::VisibleText(text, true), name + "さん");
    const std::vector<StyledChar> chars = RichText::Parse(text, true);
    ASSERT_FALSE(chars.empty());
    EXPECT_EQ(chars.front().color, (TagColor{0, 1, 0, 1})) << "the game's own colour still applies";
    EXPECT_FALSE(chars.back().color.has_value());
    // A typed span end cannot break out of the literal span.
    const std::string sneaky = std::string("\xee\x80\x81<color=#f00>x");
    // The typed text begins with the mark that ends a literal span. The mark is not shown and the
    // tag after it is still plain text; the final closing tag then has no opening partner and is
    // shown as well.
    EXPECT_EQ(RichText::VisibleText(RichText::Literal(sneaky) + "</color>", true), "<color=#f00>x</color>");
    // With rich text off, the marks that Literal adds must still not be visible.
    EXPECT_EQ(RichText::VisibleText(RichText::Literal("a<b>"), false), "a<b>");
}

TEST(TextLayout, InvalidUtf8BecomesReplacementCharacters) {
    // The literal is split because b is a hex digit and would be read as part of \xff. The last
    // two bytes begin a three-byte character that never ends; each of them becomes its own
    // replacement character.
    EXPECT_EQ(RichText::DecodeUtf8("a\xff"
                                   "b\xe3\x81"),
              (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(RichText::EncodeUtf8(RichText::DecodeUtf8("日本語 ok")), "日本語 ok");
}

namespace {

// Unlike LayoutAt, this lays out a single line unless wrap is set. A minFontSize of 0 means no
// shrinking, and the fallback height of 40 suits the one-line cases.
TextLayoutResult FitAt(const std::string& text, float width, int minFontSize, bool ellipsis,
                       bool wrap = false, float height = 40.0f, TextAnchor anchor = TextAnchor::MiddleLeft) {
    TextLayoutInput in;
    in.text = text;
    in.fontSize = 20;
    in.width = width;
    in.height = height;
    in.alignment = anchor;
    in.wrap = wrap;
    in.minFontSize = minFontSize;
    in.ellipsis = ellipsis;
    return TextLayout::Layout(in);
}

// Takes the size as well, since shrinking is checked against widths at sizes other than 20.
float Advance(char32_t c, int size) { return Font::Default().GetAdvance(c, size); }

} // namespace

TEST(TextLayout, ShrinkToFitTakesTheLargestSizeThatFitsTheBox) {
    // Five full-width characters: 100 units at 20, 80 at 16.
    const float five16 = Advance(U'あ', 16) * 5.0f;
    struct Case {
        const char* name;
        float width;
        int minFontSize;
        int expectedSize;
    };
    for (const Case& c : std::vector<Case>{
             {"fits as it is", Advance(U'あ', 20) * 5.0f + 1.0f, 10, 20},
             {"needs exactly 16", five16 + 0.5f, 10, 16},
             {"stops at the smallest size allowed", five16 + 0.5f, 18, 18},
             {"no minimum keeps the size", five16 + 0.5f, 0, 20},
             {"a minimum above the size changes nothing", five16 + 0.5f, 24, 20},
         }) {
        SCOPED_TRACE(c.name);
        const TextLayoutResult r = FitAt("あいうえお", c.width, c.minFontSize, false);
        // With a minimum of 18 the text is still too wide, and it stays at 18 and overflows. A
        // minimum of 24 lies above the starting size of 20 and must not enlarge the text.
        EXPECT_EQ(r.fontSize, c.expectedSize);
        EXPECT_EQ(Lines(r), std::vector<std::string>{"あいうえお"}) << "nothing is cut without ellipsis";
    }
}

TEST(TextLayout, ShrinkingAWrappedTextKeepsItsLinesInsideTheHeight) {
    const float lineHeight20 = Font::Default().GetMetrics(20).lineHeight;
    // Six characters in a box four wide at 20 and one line high: two lines at 20 do not fit; at
    // the size where six fit the width they are one line.
    const TextLayoutResult r =
        FitAt("あいうえおか", Advance(U'あ', 20) * 4.0f, 8, false, true, lineHeight20 + 0.5f);
    // The box is about 80 units wide. At 14 the six characters need 84 and would wrap to two
    // lines, too high for the box; at 13 they need 78 and stay on one.
    EXPECT_EQ(Lines(r), std::vector<std::string>{"あいうえおか"});
    EXPECT_LE(r.preferredHeight, lineHeight20 + 0.5f);
    EXPECT_LE(r.preferredWidth, Advance(U'あ', 20) * 4.0f);
}

TEST(TextLayout, EllipsisCutsALineThatIsStillTooWide) {
    const float a = Advance(U'あ', 20);
    const float dots = Advance(U'…', 20);
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::string shown;
    };
    // The mark needs room too, so more than the overflowing character may go: with space for three
    // and a half unit over, あいうえ keeps two characters and the mark. A space left before the mark
    // is dropped, although it would fit. A box narrower than the mark shows the mark alone.
    for (const Case& c : std::vector<Case>{
             {"fits: untouched", "あいう", a * 3.0f, "あいう"},
             {"one too many", "あいうえ", a * 3.0f + 0.5f, "あい…"},
             {"room for two and the mark", "あいうえお", a * 2.0f + dots, "あい…"},
             {"a space before the cut goes", "ab あいう", Advance(U'a', 20) * 2.0f + Advance(U' ', 20) + dots,
              "ab…"},
             {"narrower than the mark", "あいう", dots * 0.5f, "…"},
         }) {
        SCOPED_TRACE(c.name);
        // Right alignment derives the start of the line from its width. If the width still counted
        // the characters cut off, the first glyph would land left of the box.
        const TextLayoutResult r = FitAt(c.text, c.width, 0, true, false, 40.0f, TextAnchor::MiddleRight);
        EXPECT_EQ(Lines(r), std::vector<std::string>{c.shown});
        // In the narrowest case even the mark overflows, so its start is not checked.
        if (c.width >= dots) {
            ASSERT_FALSE(r.glyphs.empty());
            EXPECT_GE(r.glyphs.front().x, -0.01f) << "right-aligned, the cut line starts inside the box";
        }
    }
}

TEST(TextLayout, EllipsisKeepsTheColourOfTheCutText) {
    const TextLayoutResult r = FitAt("<color=#f00>あいうえお</color>", Advance(U'あ', 20) * 3.0f, 0, true);
    ASSERT_EQ(Lines(r), std::vector<std::string>{"あい…"});
    // The mark is not in the source text; it takes its colour from the text it replaces.
    EXPECT_EQ(r.glyphs.back().color, (TagColor{1, 0, 0, 1}));
}

TEST(TextLayout, ShrinkComesBeforeTheCut) {
    const float a16 = Advance(U'あ', 16);
    // Five characters fit at 16, the smallest size allowed, so shrinking alone is enough and
    // nothing is cut.
    const TextLayoutResult shrunk = FitAt("あいうえお", a16 * 5.0f + 0.5f, 16, true);
    EXPECT_EQ(shrunk.fontSize, 16);
    EXPECT_EQ(Lines(shrunk), std::vector<std::string>{"あいうえお"});
    // Eight characters are too wide even at 16, so the cut is made at that size and leaves four
    // and the mark.
    const TextLayoutResult cut = FitAt("あいうえおかきく", a16 * 5.0f + 0.5f, 16, true);
    EXPECT_EQ(cut.fontSize, 16);
    EXPECT_EQ(Lines(cut), std::vector<std::string>{"あいうえ…"});
    ASSERT_EQ(cut.lines.size(), 1u);
    // The stored width has to describe the line after the cut, mark included.
    EXPECT_LE(cut.lines[0].width, a16 * 5.0f + 0.5f);
}
