/*
 * Fills one row's icon and label through references bound from the template; a reference that is
 * null is skipped, so a row may lack either part.
 */
#include "battle/views/StateCell.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(StateCell);

void StateCell::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("image", mImage);
    binder.Ref("text", mText);
}

void StateCell::SetCell(std::shared_ptr<const engine::Sprite> image, std::string text, engine::Color color) {
    if (mImage != nullptr) mImage->SetSprite(std::move(image));
    if (mText != nullptr) {
        mText->SetText(std::move(text));
        mText->SetColor(color);
    }
}

void StateCell::UpdateText(std::string text) {
    if (mText != nullptr) mText->SetText(std::move(text));
}

// Removes the whole row object, this component included, so the holder must drop its pointer, as
// RemoveSell does.
void StateCell::Dismiss() { engine::Destroy(GetGameObject()); }
