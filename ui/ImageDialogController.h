#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/AlertDialogController.h"

namespace engine {
class Image;
}

// A titled picture (PNG or JPEG bytes) with one or two buttons; the dialog is as tall as the
// picture scaled to 662 units wide plus its frame. A tap on the picture runs its action and
// leaves the dialog open. Bytes that are no picture show none, at the minimum height.
// Template references: those of AlertDialogController, image (with an EventTrigger on its
// object), positiveButton, negativeButton.
class ImageDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 100;
    // The picture's width in the template and the height of everything around it.
    static constexpr float IMAGE_WIDTH = 662.0f;
    static constexpr int FRAME_HEIGHT = 216;

    void Bind(engine::Binder& binder) override;
    int GetMinHeight() const override { return MIN_HEIGHT; }

    void SetImage(const std::optional<std::vector<uint8_t>>& image, Action clickEvent);
    void SetSingleButton(bool isSingle);
    void SetPositiveButton(const std::optional<std::string>& text, std::string soundName, Action clickEvent);
    void SetNegativeButton(const std::optional<std::string>& text, std::string soundName, Action clickEvent);

    // The height for a picture of the given size (float arithmetic, rounded up).
    static int HeightForPicture(float width, float height);

protected:
    engine::Image* mImage = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mNegativeButton = nullptr;
};
