/*
 * Turns styled text into positioned glyphs grouped in lines. Layout tries the requested size,
 * searches for a smaller one if the text doesn't fit and shrinking is allowed, and as a last
 * resort lays it out again with overlong lines cut. Each attempt is a full run of LayoutAtSize,
 * which parses the text, decides the line ranges in one pass, and then trims, aligns and places
 * each line. Fits judges the attempts, and no state is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// 0x3000 is the full-width ideographic space used in Japanese text.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// A line may break between prev and c: after a space, or next to a CJK character, unless the
// Japanese line-breaking rules forbid it there.
bool IsBreakOpportunity(char32_t prev, char32_t c) {
    // Two Latin letters give no opportunity, so words stay whole. Between two kanji a break is
    // allowed, but not before "。" or after "「", even where a space or CJK character would permit
    // it.
    if (!(IsSpace(prev) || TextLayout::IsCjk(prev) || TextLayout::IsCjk(c))) return false;
    return !TextLayout::IsLineStartForbidden(c) && !TextLayout::IsLineEndForbidden(prev);
}

struct Item {
    StyledChar ch;
    float advance = 0.0f;
};

// Widths are sums of floats, so a line that exactly fills the rect may come out a hair too wide.
// This tolerance keeps it from counting as overflow.
constexpr float FIT_SLACK = 0.001f;
constexpr char32_t ELLIPSIS = U'\u2026';

TextLayoutResult LayoutAtSize(const TextLayoutInput& input, Font& font, int fontSize, bool cutWithEllipsis);

} // namespace

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || // radicals
           (c >= 0x3000 && c <= 0x303F) || // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) || // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) || // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) || // ideographs extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) || // hangul
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full- and half-width forms
           (c >= 0x20000 && c <= 0x2FFFF); // supplementary ideographs
}

bool TextLayout::IsLineStartForbidden(char32_t c) {
    static constexpr std::u32string_view CLOSING =
        U"、。，．,.:;：；!?！？)）]］}｝」』】〕〉》〙〗〟’”｠»・…‥〜～゠–";
    static constexpr std::u32string_view SMALL_KANA =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｯｬｭｮ";
    static constexpr std::u32string_view MARKS = U"ー－ｰゝゞヽヾ々〻゛゜ﾞﾟ";
    return IsIn(CLOSING, c) || IsIn(SMALL_KANA, c) || IsIn(MARKS, c);
}

bool TextLayout::IsLineEndForbidden(char32_t c) {
    static constexpr std::u32string_view OPENING = U"(（[［{｛「『【〔〈《〘〖〝‘“｟«";
    return IsIn(OPENING, c);
}

TextLayoutResult TextLayout::Layout(const TextLayoutInput& input) { return Layout(input, Font::Default()); }

// A width or height of zero or less counts as unlimited. Height matters only for wrapped text, so
// an unwrapped text that is too tall still fits and is neither shrunk nor cut.
bool TextLayout::Fits(const TextLayoutResult& result, const TextLayoutInput& input) {
    if (input.width > 0.0f) {
        for (const TextLine& line : result.lines)
            if (line.width > input.width + FIT_SLACK) return false;
    }
    const bool wrap = input.wrap && input.width > 0.0f;
    return !wrap || input.height <= 0.0f || result.preferredHeight <= input.height + FIT_SLACK;
}

TextLayoutResult TextLayout::Layout(const TextLayoutInput& input, Font& font) {
    TextLayoutResult result = LayoutAtSize(input, font, input.fontSize, false);
    if (input.minFontSize > 0 && input.minFontSize < input.fontSize && !Fits(result, input)) {
        // Fitting only gets easier as the size falls, so the largest size that fits is bisected.
        int fits = input.minFontSize;
        // The full size has already failed, so the search covers the sizes strictly between. For
        // 10 to 20 it starts with 11..19 and tries 15: a fit moves on to 16..19, a failure to
        // 11..14. The minimum is the fallback and is used even if it doesn't fit either.
        int low = input.minFontSize + 1;
        int high = input.fontSize - 1;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            if (Fits(LayoutAtSize(input, font, mid, false), input)) {
                fits = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        result = LayoutAtSize(input, font, fits, false);
    }
    // Cutting works on width alone. Text that is merely too tall comes out of this second run
    // unchanged.
    if (input.ellipsis && input.width > 0.0f && !Fits(result, input))
        result = LayoutAtSize(input, font, result.fontSize, true);
    return result;
}

namespace {

TextLayoutResult LayoutAtSize(const TextLayoutInput& input, Font& font, int fontSize, bool cutWithEllipsis) {
    TextLayoutResult result;
    result.fontSize = fontSize;
    const FontMetrics metrics = font.GetMetrics(fontSize);
    const float lineStep = metrics.lineHeight * input.lineSpacing;

    std::vector<StyledChar> chars = RichText::Parse(input.text, input.richText);
    // Each line as a range of items; the breaking pass decides the ranges, placement follows.
    std::vector<Item> items;
    items.reserve(chars.size());
    struct LineRange {
        size_t begin = 0;
        size_t end = 0;
        bool wrapped = false; // started by wrapping rather than by a line break
    };
    std::vector<LineRange> lineRanges;
    size_t lineStart = 0;
    float lineWidth = 0.0f;
    // Index of the first item of the next line if we break at the last opportunity; 0 = none.
    size_t breakAt = 0;
    const bool wrap = input.wrap && input.width > 0.0f;

    bool nextWrapped = false;
    // Closes the line that ends before item `end` and starts the next one there. Clearing
    // nextWrapped marks that next line as begun by a line break, so its leading spaces are kept as
    // indentation.
    auto finishLine = [&](size_t end) {
        lineRanges.push_back({lineStart, end, nextWrapped});
        nextWrapped = false;
        lineStart = end;
        breakAt = 0;
        lineWidth = 0.0f;
    };

    for (const StyledChar& sc : chars) {
        // Carriage returns are dropped, so a "\r\n" pair makes one line break.
        if (sc.codepoint == U'\r') {
            continue;
        }
        if (sc.codepoint == U'\n') {
            finishLine(items.size());
            continue;
        }
        Item item{sc, font.GetAdvance(sc.codepoint, fontSize)};
        const size_t index = items.size();
        // The first item of a line is no opportunity, as breaking there would produce an empty
        // line.
        if (index > lineStart && IsBreakOpportunity(items[index - 1].ch.codepoint, sc.codepoint)) {
            breakAt = index;
        }
        items.push_back(item);
        lineWidth += item.advance;
        // Spaces may hang over the edge because placement trims them from the line's end. A first
        // item wider than the rect stays as well, so each wrapped line holds at least one item and
        // the loop moves on.
        if (!wrap || IsSpace(sc.codepoint) || lineWidth <= input.width + 0.001f || index == lineStart) {
            continue;
        }
        // Overflow: break at the last opportunity, or inside the word when it alone is too wide.
        const size_t cut = breakAt > lineStart ? breakAt : index;
        // With a width of 70 and advances of 10, "abcd efgh" overflows at "g". The last
        // opportunity was at index 5, so the line takes "abcd " and the next one starts with
        // "efg".
        lineRanges.push_back({lineStart, cut, nextWrapped});
        nextWrapped = true;
        lineStart = cut;
        breakAt = 0;
        lineWidth = 0.0f;
        // The items carried over belong to the new line now. Their width is summed again and
        // opportunities among them are found again, as both were reset above.
        for (size_t k = cut; k < items.size(); ++k) {
            lineWidth += items[k].advance;
            if (k > lineStart && IsBreakOpportunity(items[k - 1].ch.codepoint, items[k].ch.codepoint)) {
                breakAt = k;
            }
        }
    }
    // Closes the last line, which has no line break of its own. Text ending in a line break
    // thereby gets an empty final line: "a\n" has two.
    if (!items.empty() || !lineRanges.empty() || !chars.empty()) {
        finishLine(items.size());
    }
    if (items.empty() && lineRanges.size() == 1) {
        // Nothing visible: no height to reserve.
        lineRanges.clear();
    }

    const size_t lineCount = lineRanges.size();
    const float totalHeight = static_cast<float>(lineCount) * lineStep;
    result.preferredHeight = totalHeight;
    // This relies on the enumerators running in rows of three, left to right and top to bottom: a
    // value of 5 gives vertical 1 and horizontal 2, the middle row at the right.
    const int anchor = static_cast<int>(input.alignment);
    const int vertical = anchor / 3;
    const int horizontal = anchor % 3;
    float top = 0.0f;
    // Text taller than the rect gets a negative offset: 60 high in a height of 40, centred, starts
    // at -10 and sticks out equally above and below.
    if (vertical == 1) {
        top = (input.height - totalHeight) * 0.5f;
    } else if (vertical == 2) {
        top = input.height - totalHeight;
    }
    // The glyph box (ascender + descender) sits centred in each line's step.
    const float baselineInLine =
        (lineStep - (metrics.ascender + metrics.descender)) * 0.5f + metrics.ascender;

    for (size_t l = 0; l < lineCount; ++l) {
        size_t begin = lineRanges[l].begin;
        const size_t end = lineRanges[l].end;
        // A line that wrapped at a space does not start with it.
        while (lineRanges[l].wrapped && begin < end && IsSpace(items[begin].ch.codepoint)) {
            ++begin;
        }
        size_t visibleEnd = end;
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by their visible characters.
        while (visibleEnd > begin && IsSpace(items[visibleEnd - 1].ch.codepoint)) {
            --visibleEnd;
        }
        float width = 0.0f;
        for (size_t k = begin; k < visibleEnd; ++k) {
            width += items[k].advance;
        }
        bool cut = false;
        const float ellipsisAdvance = cutWithEllipsis ? font.GetAdvance(ELLIPSIS, fontSize) : 0.0f;
        if (cutWithEllipsis && width > input.width + FIT_SLACK) {
            cut = true;
            // Drops characters until the ellipsis fits and doesn't follow a space. Seven letters
            // of 10 in a width of 50, with an ellipsis of 10, shrink to four letters plus the
            // ellipsis. If nothing fits, the ellipsis stands alone.
            while (visibleEnd > begin && (width + ellipsisAdvance > input.width + FIT_SLACK ||
                                          IsSpace(items[visibleEnd - 1].ch.codepoint))) {
                --visibleEnd;
                width -= items[visibleEnd].advance;
            }
            width += ellipsisAdvance;
        }
        result.preferredWidth = std::max(result.preferredWidth, width);
        float x = 0.0f;
        if (horizontal == 1) {
            x = (input.width - width) * 0.5f;
        } else if (horizontal == 2) {
            x = input.width - width;
        }
        // With a step of 20, ascender 12 and descender 4, the baseline lies (20 - 16) / 2 + 12 =
        // 14 below the line's top, so the second line's is at top + 34.
        const float baseline = top + static_cast<float>(l) * lineStep + baselineInLine;
        TextLine line;
        // A line refers to its glyphs by start index and count in the shared list. Empty lines are
        // recorded too, with a count of 0.
        line.firstGlyph = result.glyphs.size();
        line.width = width;
        for (size_t k = begin; k < visibleEnd; ++k) {
            PlacedGlyph g;
            g.codepoint = items[k].ch.codepoint;
            g.x = x;
            g.baseline = baseline;
            g.color = items[k].ch.color;
            x += items[k].advance;
            result.glyphs.push_back(g);
        }
        if (cut) {
            PlacedGlyph g;
            g.codepoint = ELLIPSIS;
            g.x = x;
            g.baseline = baseline;
            // The ellipsis takes the colour of the last character kept. When none is left, it
            // keeps the glyph's default colour.
            if (visibleEnd > begin) g.color = items[visibleEnd - 1].ch.color;
            result.glyphs.push_back(g);
        }
        line.glyphCount = result.glyphs.size() - line.firstGlyph;
        result.lines.push_back(line);
    }
    return result;
}

} // namespace

} // namespace engine
