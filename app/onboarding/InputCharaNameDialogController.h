#pragma once

#include <string>
#include <string_view>

#include "ui/InputTextDialogController.h"

namespace engine {
class Image;
}

// The character-name dialog: a one-line input whose buttons leave it open. OK asks to confirm the
// name, the other button writes a name drawn from the name table into the field. Only the
// confirmation's OK closes it (SuperDismiss) and hands the name to the listener. Every change of
// the field is trimmed of leading and trailing blanks, so a name of blanks keeps OK disabled.
// Template references: those of InputTextDialogController, charaImage (a picture the code leaves
// as the template has it).
class InputCharaNameDialogController : public InputTextDialogController {
public:
    void Bind(engine::Binder& binder) override;

    // The buttons do not close this dialog.
    void Dismiss() override {}
    // The real closing.
    void SuperDismiss() { InputTextDialogController::Dismiss(); }

    void OnValueChanged(const std::string& text) override;
    // Confirms the name, as OK does.
    void OnInputText(const std::string& text) { AskDefaultName(text); }

    // OK: the confirmation of the field's text.
    void SetPositiveButton(const std::optional<std::string>& text, std::string soundName);
    // The random name.
    void SetNegativeButton(const std::optional<std::string>& text, std::string soundName);
    void AskDefaultName(const std::string& name);

    // The text without the blanks (ASCII white space and the ideographic space) at both ends.
    static std::string Trim(std::string_view text);

private:
    void SetRandomName();

    engine::Image* mCharaImage = nullptr;
};
