#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One RGBA pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A picture in memory: rows from the top, 4 bytes per pixel (R, G, B, A).
// Writes `count` copies of one pixel, quickly (doubling block copies).
void FillPixels(uint8_t* dst, std::size_t count, Pixel p);

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    bool IsEmpty() const { return mWidth == 0 || mHeight == 0; }

    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel p);
    void Fill(Pixel p);

    uint8_t* Data() { return mBytes.data(); }
    const uint8_t* Data() const { return mBytes.data(); }
    uint8_t* Row(int y) {
        return mBytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) * 4;
    }
    const uint8_t* Row(int y) const {
        return mBytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) * 4;
    }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    std::vector<uint8_t>& Bytes() { return mBytes; }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mBytes;
};

} // namespace engine
