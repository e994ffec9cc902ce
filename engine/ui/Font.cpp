/*
 * Opens a font file through FreeType and serves glyph bitmaps and line metrics from two caches
 * that grow on demand. Requests are clamped to the allowed sizes before the cache lookup. On a
 * miss, glyphs are rendered at the size selected on the shared face, while metrics are scaled from
 * design units and need no size selection.
 */
#include "engine/ui/Font.h"

#include "engine/core/GameError.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

namespace engine {

// Owns the FreeType handles. The face must go before its library, because closing the library also
// destroys the faces it still holds. The null checks cover a constructor that failed halfway.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

// Sizes outside this range are either invisible or a mistake that would fill memory with huge bitmaps.
inline constexpr int MIN_PIXEL_SIZE = 1;
inline constexpr int MAX_PIXEL_SIZE = 512;

// Clamping comes before the cache lookup, so requests for 600 and 512 pixels share one entry.
int ClampSize(int pixelSize) { return std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE); }

} // namespace

std::string Font::FindDefaultFontPath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(DEFAULT_FONT_PATH, ec)) {
        return DEFAULT_FONT_PATH;
    }
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) {
            continue;
        }
        // The error_code overloads keep an unreadable folder from throwing. A failed step ends the
        // search of this root only, and the next root is still tried.
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec),
             end;
             it != end; it.increment(ec)) {
            if (ec) {
                break;
            }
            if (it->path().filename() == DEFAULT_FONT_FILE && it->is_regular_file(ec)) {
                return it->path().string();
            }
        }
    }
    return {};
}

Font& Font::Default() {
    static std::unique_ptr<Font> sDefault;
    // If the search or the constructor throws, the pointer stays empty and the next call tries
    // again.
    if (!sDefault) {
        const std::string path = FindDefaultFontPath();
        if (path.empty()) {
            throw GameError(std::string("the Japanese UI font ") + DEFAULT_FONT_FILE +
                            " is missing; install the " + DEFAULT_FONT_PACKAGE + " package");
        }
        sDefault = std::make_unique<Font>(path);
    }
    return *sDefault;
}

// The Face member already exists when the body runs, so a throw from here still releases whatever
// was opened.
Font::Font(const std::string& path) : mFace(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&mFace->library) != 0) {
        throw GameError("FreeType could not start");
    }
    if (FT_New_Face(mFace->library, path.c_str(), 0, &mFace->face) != 0) {
        throw IoError("cannot open font " + path);
    }
    FT_Select_Charmap(mFace->face, FT_ENCODING_UNICODE);
}

Font::~Font() = default;

// The face holds one size at a time, so this must run before a glyph is loaded. The initial 0 is
// below the smallest clamped size, so the first call always sets one.
void Font::SelectSize(int pixelSize) {
    if (mCurrentSize != pixelSize) {
        FT_Set_Pixel_Sizes(mFace->face, 0, static_cast<FT_UInt>(pixelSize));
        mCurrentSize = pixelSize;
    }
}

FontMetrics Font::GetMetrics(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    auto it = mMetrics.find(pixelSize);
    if (it != mMetrics.end()) {
        return it->second;
    }
    // From the design units rather than the hinted size metrics, so that metrics scale exactly
    // with the size and the line height does not jump by a pixel between neighbouring sizes.
    const FT_Face face = mFace->face;
    // With 1000 units per em, an ascender of 880 at 20 pixels gives 880 * 0.02 = 17.6.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
    FontMetrics m;
    m.ascender = static_cast<float>(face->ascender) * scale;
    // FreeType gives the descender as a negative number below the baseline, while FontMetrics
    // wants it positive.
    m.descender = static_cast<float>(-face->descender) * scale;
    // A font may state a height smaller than its ascender and descender together; the larger value
    // keeps lines from overlapping.
    m.lineHeight = std::max(static_cast<float>(face->height) * scale, m.ascender + m.descender);
    mMetrics.emplace(pixelSize, m);
    return m;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // The size fills the upper 32 bits and the code point the lower. U+3042 at 16 pixels gives
    // 0x1000003042.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(codepoint);
    auto it = mGlyphs.find(key);
    if (it != mGlyphs.end()) {
        return it->second;
    }
    SelectSize(pixelSize);
    Glyph glyph;
    const FT_Face face = mFace->face;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.left = slot->bitmap_left;
        // FreeType measures the top upwards from the baseline, so a bitmap starting 12 pixels
        // above it is stored as -12.
        glyph.top = -slot->bitmap_top;
        // The advance comes in 1/64 pixel: 640 means 10 pixels.
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && glyph.width > 0 && glyph.height > 0) {
            glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
            for (int y = 0; y < glyph.height; ++y) {
                // The pitch is the distance between rows and may exceed the width, so rows are
                // copied one by one into a buffer without padding.
                const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                std::copy(src, src + glyph.width,
                          glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
            }
        } else {
            // A space, for example, keeps its advance but has no bitmap. Zeroing both sizes keeps
            // width * height equal to the length of coverage.
            glyph.width = 0;
            glyph.height = 0;
        }
    }
    // A character that fails to load is cached as an empty glyph with no advance. Returned
    // references survive later insertions, because unordered_map does not move its elements when
    // it grows.
    return mGlyphs.emplace(key, std::move(glyph)).first->second;
}

} // namespace engine
