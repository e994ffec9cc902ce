/*
 * Builds sprites that cover a whole picture, either from encoded bytes, which are decoded first
 * and give nullptr on failure, or from a ready bitmap, which becomes the sprite's shared,
 * read-only texture.
 */
#include "engine/ui/Sprite.h"

#include "engine/image/ImageCodec.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Bitmap> texture, float x, float y, float width, float height,
               float pivotX, float pivotY, std::string name)
    : mTexture(std::move(texture)),
      mX(x),
      mY(y),
      mWidth(width),
      mHeight(height),
      mPivotX(pivotX),
      mPivotY(pivotY),
      mName(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromEncodedBytes(std::span<const uint8_t> bytes, std::string name) {
    std::optional<Bitmap> image = ImageCodec::Decode(bytes);
    if (!image) {
        return nullptr;
    }
    return FromBitmap(std::move(*image), std::move(name));
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap image, std::string name) {
    // The size has to be read before the bitmap is moved into the shared texture, as the
    // moved-from object can't be relied on to keep it.
    const auto width = static_cast<float>(image.GetWidth());
    const auto height = static_cast<float>(image.GetHeight());
    auto texture = std::make_shared<const Bitmap>(std::move(image));
    return std::make_shared<Sprite>(std::move(texture), 0.0f, 0.0f, width, height, 0.5f, 0.5f,
                                    std::move(name));
}

} // namespace engine
