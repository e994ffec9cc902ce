#pragma once

#include "engine/image/Bitmap.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A region of a shared texture, as the image widget shows it. Sprites of one sheet share one texture.
class Sprite {
public:
    Sprite(std::shared_ptr<const Bitmap> texture, float x, float y, float width, float height,
           float pivotX = 0.5f, float pivotY = 0.5f, std::string name = {});

    // A sprite covering the whole picture, pivot at its centre; nullptr when the bytes are no
    // picture (see ImageCodec for what is refused).
    static std::shared_ptr<Sprite> FromEncodedBytes(std::span<const uint8_t> bytes, std::string name = {});
    static std::shared_ptr<Sprite> FromBitmap(Bitmap image, std::string name = {});

    const std::shared_ptr<const Bitmap>& GetTexture() const { return mTexture; }
    // Region in texture pixels, origin top-left.
    float GetX() const { return mX; }
    float GetY() const { return mY; }
    float GetWidth() const { return mWidth; }
    float GetHeight() const { return mHeight; }
    float GetPivotX() const { return mPivotX; }
    float GetPivotY() const { return mPivotY; }
    const std::string& GetName() const { return mName; }

private:
    std::shared_ptr<const Bitmap> mTexture;
    float mX;
    float mY;
    float mWidth;
    float mHeight;
    float mPivotX;
    float mPivotY;
    std::string mName;
};

} // namespace engine
