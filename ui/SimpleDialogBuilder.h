#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Define.h"

namespace engine {
class GameObject;
}
class SimpleDialogController;

// Collects a message dialog's settings and shows it from "Prefabs/SimpleDialog". Without setters:
// empty texts, the template's captions, both buttons only sounding and closing. Texts may carry
// colour markup; put what a player typed or a server sent in through engine::RichText::Literal.
class SimpleDialogBuilder {
public:
    using Action = std::function<void()>;

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    // The caption is always stored (none keeps the template's); an action only when one is given.
    void SetPositiveButton(std::optional<std::string> text, Action clickEvent);
    void SetNegativeButton(std::optional<std::string> text, Action clickEvent);
    void SetPositiveButton(std::optional<std::string> text, std::string soundName, Action clickEvent);
    void SetNegativeButton(std::optional<std::string> text, std::string soundName, Action clickEvent);
    void SetSingleButton(bool isSingle) { mIsSingle = isSingle; }

    SimpleDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::string mMessage;
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    std::string mPositiveButtonSound = Define::SOUND_BUTTON;
    std::string mNegativeButtonSound = Define::SOUND_CANCEL;
    bool mIsSingle = false;
    Action mPositiveButtonClickEvent = [] {};
    Action mNegativeButtonClickEvent = [] {};
};
