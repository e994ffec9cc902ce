#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Define.h"

namespace engine {
class GameObject;
}
class SimpleDialogController;

// The review request of the settings list: a message dialog on its own template
// ("Prefabs/AppReviewDialog"), driven by the ordinary message-dialog controller.
class AppReviewDialogBuilder {
public:
    using Action = std::function<void()>;

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    // A missing action keeps the stored one; the forms without a sound keep the stored sound.
    void SetPositiveButton(std::string text, Action clickEvent);
    void SetNegativeButton(std::string text, Action clickEvent);
    void SetPositiveButton(std::string text, std::string soundName, Action clickEvent);
    void SetNegativeButton(std::string text, std::string soundName, Action clickEvent);
    void SetSingleButton(bool isSingle) { mIsSingle = isSingle; }

    SimpleDialogController& Show(engine::GameObject& parent) const;

private:
    std::optional<std::string> mTitle;
    std::optional<std::string> mMessage;
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    std::string mPositiveButtonSound = Define::SOUND_BUTTON;
    std::string mNegativeButtonSound = Define::SOUND_CANCEL;
    bool mIsSingle = false;
    Action mPositiveButtonClickEvent = [] {};
    Action mNegativeButtonClickEvent = [] {};
};
