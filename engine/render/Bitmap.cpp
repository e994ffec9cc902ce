/*
 * Holds an image as rows of four-byte pixels in r, g, b, a order, with no padding between rows.
 * Reads outside the image give a default Pixel and writes there do nothing.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/GameError.h"

#include <string>

namespace engine {

Bitmap::Bitmap(int width, int height, Pixel fill) {
    if (width < 0 || height < 0) {
        throw ArgumentError("image size must not be negative: " + std::to_string(width) + "x" +
                            std::to_string(height));
    }
    mWidth = width;
    mHeight = height;
    // Widened to size_t before multiplying, so a large image cannot overflow int.
    mBytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    Fill(fill);
}

Pixel Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return {};
    }
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Pixel px) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return;
    }
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = px.r;
    p[1] = px.g;
    p[2] = px.b;
    p[3] = px.a;
}

void Bitmap::Fill(Pixel px) {
    // Testing i + 3 rather than size() - 3 keeps an empty buffer from wrapping around to a huge
    // bound.
    for (size_t i = 0; i + 3 < mBytes.size(); i += 4) {
        mBytes[i] = px.r;
        mBytes[i + 1] = px.g;
        mBytes[i + 2] = px.b;
        mBytes[i + 3] = px.a;
    }
}

} // namespace engine
