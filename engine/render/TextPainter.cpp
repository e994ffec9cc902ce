/*
 * Turns a finished text layout into one mask draw per glyph, fetched from the font at the scaled
 * pixel size and blended under the rasterizer's current clip.
 */
#include "engine/render/TextPainter.h"

#include "engine/ui/Font.h"

#include <cmath>

namespace engine {

void TextPainter::Draw(Rasterizer& raster, Font& font, const TextLayoutResult& layout, float boxLeft,
                       float boxTop, float scale, RasterColor baseColor) {
    if (layout.glyphs.empty() || scale <= 0.0f) {
        return;
    }
    // Glyphs come in whole pixel sizes: font size 15 at scale 0.5 gives 7.5, rounded to 8.
    // Positions below use the unrounded scale, so rounding errors do not add up along a line.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale));
    if (pixelSize <= 0) {
        return;
    }
    for (const PlacedGlyph& g : layout.glyphs) {
        const Glyph& glyph = font.GetGlyph(g.codepoint, pixelSize);
        if (glyph.coverage.empty()) {
            continue;
        }
        RasterColor color = baseColor;
        if (g.color) {
            // A tag sets the hue; fades and group opacity still apply through the base alpha.
            color.r = g.color->r;
            color.g = g.color->g;
            color.b = g.color->b;
            color.a = baseColor.a * g.color->a;
        }
        const auto penX = static_cast<int>(std::lround(boxLeft + g.x * scale));
        const auto penY = static_cast<int>(std::lround(boxTop + g.baseline * scale));
        raster.DrawMask(penX + glyph.left, penY + glyph.top, glyph.coverage.data(), glyph.width, glyph.height,
                        glyph.width, color);
    }
}

} // namespace engine
