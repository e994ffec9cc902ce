/*
 * Stores a picture as one packed block of RGBA bytes. Single-pixel access checks its coordinates
 * and ignores those outside, while Row and Data leave that to the caller.
 */
#include "engine/image/Bitmap.h"

#include "engine/core/GameError.h"

#include <algorithm>
#include <cstring>
#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

Bitmap::Bitmap(int width, int height, Pixel fill) {
    if (width < 0 || height < 0) {
        throw ArgumentError("image size must not be negative: " + std::to_string(width) + "x" +
                            std::to_string(height));
    }
    mWidth = width;
    mHeight = height;
    // Widened before multiplying, because a size such as 30000x30000 needs 3.6 billion bytes, more
    // than a 32-bit int holds.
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

void FillPixels(uint8_t* dst, std::size_t count, Pixel p) {
    // An empty bitmap has no bytes, so not even the first pixel may be written.
    if (count == 0) {
        return;
    }
    const uint8_t first[4] = {p.r, p.g, p.b, p.a};
    std::memcpy(dst, first, 4);
    const std::size_t total = count * 4;
    std::size_t done = 4;
    while (done < total) {
        // Five pixels are 20 bytes: done goes 4, 8, 16, then the last copy is cut to 4. As n never
        // exceeds done, source and target do not overlap.
        const std::size_t n = std::min(done, total - done);
        std::memcpy(dst + done, dst, n);
        done += n;
    }
}

void Bitmap::Fill(Pixel px) { FillPixels(mBytes.data(), mBytes.size() / 4, px); }

} // namespace engine
