#pragma once

#include "engine/render/Rasterizer.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
ENGINE_ENUM_JSON(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}})
ENGINE_ENUM_JSON(FillMethod, {{FillMethod::Horizontal, "Horizontal"},
                              {FillMethod::Vertical, "Vertical"},
                              {FillMethod::Radial360, "Radial360"}})

// The image widget: a sprite (or a plain colour rectangle without one) stretched over the rect,
// tinted by the colour; a filled image shows only the fill-amount part of itself.
// Template properties: color, raycastTarget, sprite ("Sprites/..." or "Sprites/<sheet>#<name>"),
// type ("Simple" | "Filled"), fillMethod ("Horizontal" | "Vertical" | "Radial360"), fillOrigin
// (horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial 0 bottom, 1 right, 2 top, 3 left),
// fillClockwise, fillAmount (0..1).
class Image : public Graphic {
public:
    void Bind(Binder& binder) override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    ImageType GetType() const { return mType; }
    void SetType(ImageType type) { mType = type; }
    float GetFillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method) { mFillMethod = method; }
    int GetFillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin) { mFillOrigin = origin; }
    bool IsFillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool clockwise) { mFillClockwise = clockwise; }

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

private:
    std::shared_ptr<const Sprite> mSprite;
    ImageType mType = ImageType::Simple;
    FillMethod mFillMethod = FillMethod::Horizontal;
    int mFillOrigin = 0;
    bool mFillClockwise = true;
    float mFillAmount = 1.0f;
};

} // namespace engine
