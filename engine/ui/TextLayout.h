#pragma once

#include "engine/ui/RichText.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLayoutInput {
    std::string text;
    int fontSize = 14;
    // The box the text is set in, in canvas units. Lines wrap at the width when wrap is on.
    float width = 0.0f;
    float height = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Above 0 and below fontSize: the text is set at the largest size down to this one at which it
    // fits the box (every line within the width; with wrapping, all lines within the height too).
    int minFontSize = 0;
    // A line still wider than the box ends in "…" where it is cut, so a long name never runs into
    // what stands beside it.
    bool ellipsis = false;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    // Pen position relative to the box's top-left corner, y downwards to the baseline.
    float x = 0.0f;
    float baseline = 0.0f;
    std::optional<TagColor> color;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
    // The size the text was set at: the input's, or smaller when it was shrunk to fit.
    int fontSize = 0;
};

// Turns a string into positioned glyphs: explicit line breaks, wrapping that never splits a Latin
// word but may break between two CJK characters, alignment in the box. Wrapping keeps the
// Japanese line-breaking rules: closing punctuation and brackets, small kana and the long-vowel
// mark never start a line and opening brackets never end one; the character before moves down
// with them instead (a run with no allowed break at all is still cut where it overflows). The renderer draws
// exactly this result, and measurement (preferred height) reads it, so the two always agree.
class TextLayout {
public:
    static TextLayoutResult Layout(const TextLayoutInput& input, Font& font);
    static TextLayoutResult Layout(const TextLayoutInput& input);
    // Whether a layout stays inside the box of its input.
    static bool Fits(const TextLayoutResult& result, const TextLayoutInput& input);
    // Characters that may be broken before or after without a space (Japanese, Chinese, Korean).
    static bool IsCjk(char32_t c);
    // Characters a wrapped line may not start with, and those it may not end with.
    static bool IsLineStartForbidden(char32_t c);
    static bool IsLineEndForbidden(char32_t c);
};

} // namespace engine
