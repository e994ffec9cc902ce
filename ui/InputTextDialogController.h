#pragma once

#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "ui/SimpleDialogController.h"

class InputTextDialogEventListener;

// A message dialog with a one-line field; OK is usable exactly while the field is not empty and
// hands the text to the listener after the dialog is dismissed. Subclasses may override
// OnValueChanged (and call this one) to clean the text as it is typed.
// Template references: those of SimpleDialogController, inputField.
class InputTextDialogController : public SimpleDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    // Not owned; the screen that asks for the text outlives its own dialog.
    void SetListener(InputTextDialogEventListener* listener) { mListener = listener; }
    void SetContentType(engine::ContentType type);
    // None leaves the field empty.
    void SetInputText(const std::optional<std::string>& input);
    // The OK button: sound, Dismiss, then the listener hears the field's text.
    void SetPositiveButton(const std::optional<std::string>& text, std::string soundName);
    virtual void OnValueChanged(const std::string& text);

    engine::InputField* GetInputField() const { return mInputField; }

protected:
    engine::InputField* mInputField = nullptr;
    InputTextDialogEventListener* mListener = nullptr;
};
