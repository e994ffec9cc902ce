/*
 * Fills the picture dialog: it decodes the image bytes, fits the dialog's height to the picture
 * and wires the tap and the buttons. Button layout and behaviour come from the helpers of
 * AlertDialogController, so the methods here only choose which button they apply to.
 */
#include "ui/ImageDialogController.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_COMPONENT(ImageDialogController);

void ImageDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("image", mImage);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("negativeButton", mNegativeButton);
}

// A picture of 1000 by 333 scales to 662 by 220.4, rounded up to 221, and the frame makes it 437.
// The width must not be 0, which SetImage makes sure of before calling.
int ImageDialogController::HeightForPicture(float width, float height) {
    return static_cast<int>(std::ceil(IMAGE_WIDTH / width * height)) + FRAME_HEIGHT;
}

void ImageDialogController::SetImage(const std::optional<std::vector<uint8_t>>& image, Action clickEvent) {
    std::shared_ptr<engine::Sprite> sprite;
    // Without bytes the sprite stays null and takes the same path as bytes that cannot be shown.
    if (image) sprite = engine::Sprite::FromEncodedBytes(std::span<const uint8_t>(*image));
    if (sprite != nullptr && sprite->GetWidth() > 0.0f && sprite->GetHeight() > 0.0f) {
        mImage->SetSprite(sprite);
        // Undoes the hiding in the other branch, so a picture shows again after a call that had
        // none.
        mImage->GetGameObject().SetActive(true);
        SetHeight(HeightForPicture(sprite->GetWidth(), sprite->GetHeight()));
    } else {
        // Nothing to show: no picture and the smallest dialog, whose buttons still work.
        mImage->SetSprite(nullptr);
        mImage->GetGameObject().SetActive(false);
        SetHeight(GetMinHeight());
    }
    auto* trigger = mImage->GetGameObject().GetComponent<engine::EventTrigger>();
    // A template whose image object has no trigger gets one here, so the tap works either way.
    if (trigger == nullptr) trigger = &mImage->GetGameObject().AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick,
                      [clickEvent = std::move(clickEvent)](engine::PointerEventData&) {
                          // The handler owns its action, so the caller's may go away; an empty one
                          // is skipped because calling it would throw.
                          if (clickEvent) clickEvent();
                      });
}

// Needs both buttons bound, since it lays them out as a pair.
void ImageDialogController::SetSingleButton(bool isSingle) {
    LayoutButtons(*mPositiveButton, *mNegativeButton, isSingle);
}

void ImageDialogController::SetPositiveButton(const std::optional<std::string>& text, std::string soundName,
                                              Action clickEvent) {
    SetButtonRule(*mPositiveButton, text, std::move(soundName), std::move(clickEvent));
}

void ImageDialogController::SetNegativeButton(const std::optional<std::string>& text, std::string soundName,
                                              Action clickEvent) {
    SetButtonRule(*mNegativeButton, text, std::move(soundName), std::move(clickEvent));
}
