/*
 * Declares a builder that gathers everything a text-input dialog needs before one Show call
 * creates it. Settings left alone keep the defaults of the fields below.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "foundation/Define.h"

namespace engine {
class GameObject;
}
class InputTextDialogController;
class InputTextDialogEventListener;

// Shows "Prefabs/InputTextDialog": a message dialog with a one-line field whose OK button reports
// the text to the listener.
class InputTextDialogBuilder {
public:
    using Action = std::function<void()>;

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    // Not owned: the pointer goes on to the dialog, so the listener must live until the dialog can
    // no longer report. With none set, OK only plays its sound and dismisses.
    void SetListener(InputTextDialogEventListener* listener) { mListener = listener; }
    void SetContentType(engine::ContentType type) { mType = type; }
    // None leaves the dialog's field untouched.
    void SetInputText(std::optional<std::string> input) { mInput = std::move(input); }
    void SetSingleButton(bool isSingle) { mIsSingle = isSingle; }
    // Leaves the sound as it is, the standard button sound unless the overload below has replaced
    // it.
    void SetPositiveButton(std::optional<std::string> text) { mPositiveButtonText = std::move(text); }
    void SetPositiveButton(std::optional<std::string> text, std::string soundName);
    void SetNegativeButton(std::optional<std::string> text, Action clickEvent);
    void SetNegativeButton(std::optional<std::string> text, std::string soundName, Action clickEvent);

    // Const, so one builder can show several dialogs; the returned controller allows further
    // changes.
    InputTextDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::string mMessage;
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    std::string mPositiveButtonSound = Define::SOUND_BUTTON;
    std::string mNegativeButtonSound = Define::SOUND_CANCEL;
    bool mIsSingle = false;
    // Does nothing by default, so the negative button has a callable action even if none is given.
    Action mNegativeButtonClickEvent = [] {};
    InputTextDialogEventListener* mListener = nullptr;
    engine::ContentType mType = engine::ContentType::Standard;
    std::optional<std::string> mInput;
};
