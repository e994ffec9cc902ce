/*
 * Collects a picture dialog's settings and, in Show, places the template under a parent and passes
 * them to its controller. Show changes nothing in the builder and hands over copies of the
 * actions, so the builder can be used again.
 */
#include "ui/ImageDialogBuilder.h"

#include <utility>

#include "foundation/Define.h"
#include "ui/ImageDialogController.h"
#include "ui/UiTemplate.h"

// An empty action keeps the one set before, at first one that does nothing, while the picture is
// replaced even by none. The two button setters treat text and action the same way.
void ImageDialogBuilder::SetImage(std::optional<std::vector<uint8_t>> image, Action clickEvent) {
    mImage = std::move(image);
    if (clickEvent) mImageClickEvent = std::move(clickEvent);
}

void ImageDialogBuilder::SetPositiveButton(std::optional<std::string> text, Action clickEvent) {
    mPositiveButtonText = std::move(text);
    if (clickEvent) mPositiveButtonClickEvent = std::move(clickEvent);
}

void ImageDialogBuilder::SetNegativeeButton(std::optional<std::string> text, Action clickEvent) {
    mNegativeButtonText = std::move(text);
    if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
}

ImageDialogController& ImageDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<ImageDialogController>("Prefabs/ImageDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetImage(mImage, mImageClickEvent);
    controller.SetSingleButton(mIsSingle);
    controller.SetPositiveButton(mPositiveButtonText, Define::SOUND_BUTTON, mPositiveButtonClickEvent);
    controller.SetNegativeButton(mNegativeButtonText, Define::SOUND_CANCEL, mNegativeButtonClickEvent);
    return controller;
}
