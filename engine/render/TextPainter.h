#pragma once

#include "engine/render/Rasterizer.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// Draws a laid-out text. The layout is in box units; the painter maps them to image pixels with a
// uniform scale, so a scaled parent scales the text by re-rasterising at the scaled size.
class TextPainter {
public:
    // boxLeft/boxTop: the box's top-left corner in image pixels.
    static void Draw(Rasterizer& raster, Font& font, const TextLayoutResult& layout, float boxLeft,
                     float boxTop, float scale, RasterColor baseColor);
};

} // namespace engine
