#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Define.h"
#include "ui/SimpleDialogController.h"

// The two buttons of a message dialog as its builder collects them: captions (none keeps the
// template's), sounds and actions (a null action keeps the current one; by default they only close).
class DialogButtonSettings {
public:
    using Action = std::function<void()>;

    void SetPositiveButton(std::optional<std::string> text, Action clickEvent) {
        mPositiveButtonText = std::move(text);
        if (clickEvent) mPositiveButtonClickEvent = std::move(clickEvent);
    }
    void SetNegativeButton(std::optional<std::string> text, Action clickEvent) {
        mNegativeButtonText = std::move(text);
        if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
    }
    void SetPositiveButton(std::optional<std::string> text, std::string soundName, Action clickEvent) {
        mPositiveButtonSound = std::move(soundName);
        SetPositiveButton(std::move(text), std::move(clickEvent));
    }
    void SetNegativeButton(std::optional<std::string> text, std::string soundName, Action clickEvent) {
        mNegativeButtonSound = std::move(soundName);
        SetNegativeButton(std::move(text), std::move(clickEvent));
    }

    // Both buttons, side by side.
    void ApplyTo(SimpleDialogController& dialog) const {
        dialog.SetSingleButton(false);
        dialog.SetPositiveButton(mPositiveButtonText, mPositiveButtonSound, mPositiveButtonClickEvent);
        dialog.SetNegativeButton(mNegativeButtonText, mNegativeButtonSound, mNegativeButtonClickEvent);
    }

private:
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    std::string mPositiveButtonSound = Define::SOUND_BUTTON;
    std::string mNegativeButtonSound = Define::SOUND_CANCEL;
    Action mPositiveButtonClickEvent = [] {};
    Action mNegativeButtonClickEvent = [] {};
};
