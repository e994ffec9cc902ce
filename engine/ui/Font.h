#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One rasterised glyph: an 8-bit coverage bitmap and where it sits relative to the pen.
struct Glyph {
    int width = 0;
    int height = 0;
    // Offset of the bitmap's top-left from the pen position on the baseline (y grows downwards).
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<uint8_t> coverage;
};

struct FontMetrics {
    float ascender = 0.0f;  // above the baseline, positive
    float descender = 0.0f; // below the baseline, positive
    float lineHeight = 0.0f;
};

// A FreeType face with a glyph cache per pixel size. Measurements come from the font file alone,
// so a layout is the same with or without a display.
class Font {
public:
    static inline constexpr const char* DEFAULT_FONT_PATH =
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    static inline constexpr const char* DEFAULT_FONT_FILE = "ipag.ttf";
    static inline constexpr const char* DEFAULT_FONT_PACKAGE = "fonts-ipafont-gothic";

    // The game's one Japanese font, opened on first use. Throws GameError naming the package when
    // the font is not installed.
    static Font& Default();
    // Where Default() finds its file: the usual path, else a search of the system font folders.
    static std::string FindDefaultFontPath();

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    float GetAdvance(char32_t codepoint, int pixelSize) { return GetGlyph(codepoint, pixelSize).advance; }
    FontMetrics GetMetrics(int pixelSize);
    size_t CachedGlyphCount() const { return mGlyphs.size(); }

private:
    struct Face;
    void SelectSize(int pixelSize);

    std::unique_ptr<Face> mFace;
    int mCurrentSize = 0;
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    std::unordered_map<int, FontMetrics> mMetrics;
};

} // namespace engine
