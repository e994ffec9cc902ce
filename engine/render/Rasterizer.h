#pragma once

#include "engine/image/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Colour in 0..1 floats, straight alpha.
struct RasterColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// Half-open pixel rectangle [x0, x1) × [y0, y1) in image coordinates (y grows downwards).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& other) const;
};

struct RasterPoint {
    float x = 0.0f;
    float y = 0.0f;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// How a quad is painted: a flat colour, or a texture region tinted by the colour, optionally
// cut down to a fraction of its area.
struct QuadPaint {
    const Bitmap* texture = nullptr;
    // Region of the texture in its pixels, origin at the top-left.
    float srcX = 0.0f;
    float srcY = 0.0f;
    float srcWidth = 0.0f;
    float srcHeight = 0.0f;
    RasterColor color;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
};

// Software drawing onto an Bitmap with straight-alpha "source over" blending and a stack of
// axis-aligned clip rectangles. A pixel belongs to a shape when its centre does.
class Rasterizer {
public:
    explicit Rasterizer(Bitmap& target);

    Bitmap& GetTarget() { return mTarget; }

    void PushClip(const PixelRect& rect);
    void PopClip();
    const PixelRect& CurrentClip() const { return mClips.back(); }

    // Corners in the order lower-left, upper-left, upper-right, lower-right of the shape, in image
    // coordinates. The quad may be rotated or scaled (any parallelogram).
    void DrawQuad(const RasterPoint corners[4], const QuadPaint& paint);

    // An 8-bit coverage mask (a glyph) at integer position, tinted by the colour.
    void DrawMask(int x, int y, const uint8_t* mask, int width, int height, int pitch, RasterColor color);

private:
    Bitmap& mTarget;
    std::vector<PixelRect> mClips;
};

} // namespace engine
