#pragma once

#include <optional>
#include <string>

#include "engine/ui/InputField.h"

namespace engine {
class GameObject;
}
class InputCharaNameDialogController;
class InputTextDialogEventListener;

// Shows "Prefabs/InputCharaNameDialog", the character-name dialog. Both buttons sound
// "sound_button"; OK confirms, the other button draws a name.
class InputCharaNameDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    void SetPositiveButton(std::string text) { mPositiveButtonText = std::move(text); }
    void SetNegativeButton(std::string text) { mNegativeButtonText = std::move(text); }
    // Not owned; it hears the confirmed name.
    void SetListener(InputTextDialogEventListener* listener) { mListener = listener; }
    void SetContentType(engine::ContentType type) { mType = type; }

    InputCharaNameDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::string mMessage;
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    InputTextDialogEventListener* mListener = nullptr;
    engine::ContentType mType = engine::ContentType::Standard;
};
