/*
 * Loads and saves the image widget's properties and keeps the fill amount within 0 to 1 on both
 * ways in, template and setter.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::Bind(Binder& binder) {
    Graphic::Bind(binder);
    // The binder handles the sprite as its library key. The key is taken from the current sprite
    // first and turned back into a sprite only when loading.
    std::string key = SpriteLibrary::KeyOf(mSprite);
    binder.Field("sprite", key);
    if (binder.IsLoading()) {
        if (key.empty()) {
            mSprite = nullptr;
        } else {
            mSprite = SpriteLibrary::Load(key);
            if (!mSprite) {
                binder.Fail("sprite", "no sprite " + key);
            }
        }
    }
    binder.Field("type", mType);
    binder.Field("fillMethod", mFillMethod);
    binder.Field("fillOrigin", mFillOrigin);
    binder.Field("fillClockwise", mFillClockwise);
    binder.Field("fillAmount", mFillAmount);
    // The binder gets the member itself and bypasses SetFillAmount, so the range is enforced again
    // here: 1.5 becomes 1.
    mFillAmount = std::clamp(mFillAmount, 0.0f, 1.0f);
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

void Image::SetFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    // Without a sprite the rect keeps its size.
    if (mSprite) {
        Rect().SetSize({mSprite->GetWidth(), mSprite->GetHeight()});
    }
}

} // namespace engine
