#pragma once

#include "ui/AlertDialogController.h"

namespace engine {
class Binder;
class Button;
class Slider;
class Toggle;
} // namespace engine

// Music and effect volumes with their mute switches. What the player changes is heard at once;
// it is stored in the preferences only when the dialog is closed with its button.
// Template references: those of AlertDialogController, bgmVolumeSlider, soundVolumeSlider,
// bgmEnableButton and soundEnableButton (switches: on = muted), closeButton.
class VolumeChangeDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 480;

    void Bind(engine::Binder& binder) override;
    int GetMinHeight() const override { return MIN_HEIGHT; }

    void SetDialog();
    void OnClose();

private:
    engine::Slider* mBgmVolumeSlider = nullptr;
    engine::Slider* mSoundVolumeSlider = nullptr;
    engine::Toggle* mBgmEnableButton = nullptr;
    engine::Toggle* mSoundEnableButton = nullptr;
    engine::Button* mCloseButton = nullptr;
};
