/*
 * Controls the name input: it trims each change, fills in random names and asks for confirmation
 * before a name leaves the dialog. Field changes go through Trim to the base class; the positive
 * button leads to AskDefaultName, whose own OK closes this dialog and calls the listener.
 */
#include "app/onboarding/InputCharaNameDialogController.h"

#include <utility>

#include "app/onboarding/CharaNameTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "foundation/Format.h"
#include "foundation/MyRandom.h"
#include "foundation/TextManager.h"
#include "ui/InputTextDialogEventListener.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(InputCharaNameDialogController);

namespace {

// This blank takes three bytes in UTF-8, so it is compared as a whole sequence and not char by
// char.
constexpr std::string_view IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

// The characters are listed because std::isspace depends on the locale and is undefined for the
// negative char values that UTF-8 bytes can give.
bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

void InputCharaNameDialogController::Bind(engine::Binder& binder) {
    InputTextDialogController::Bind(binder);
    binder.Ref("charaImage", mCharaImage);
}

std::string InputCharaNameDialogController::Trim(std::string_view text) {
    // Each pass takes at most one blank from each end, and the loop stops after a pass that takes
    // none. This clears mixed runs: a space, an ideographic space, "Yuki" and a space lose both
    // ASCII spaces in the first pass, the ideographic one in the second, and the third changes
    // nothing.
    bool changed = true;
    while (changed && !text.empty()) {
        changed = false;
        if (IsAsciiBlank(text.front())) {
            text.remove_prefix(1);
            changed = true;
        } else if (text.starts_with(IDEOGRAPHIC_SPACE)) {
            text.remove_prefix(IDEOGRAPHIC_SPACE.size());
            changed = true;
        }
        // The front step may have removed the last character, and back() must not be called on an
        // empty view.
        if (text.empty()) break;
        if (IsAsciiBlank(text.back())) {
            text.remove_suffix(1);
            changed = true;
        } else if (text.ends_with(IDEOGRAPHIC_SPACE)) {
            text.remove_suffix(IDEOGRAPHIC_SPACE.size());
            changed = true;
        }
    }
    return std::string(text);
}

void InputCharaNameDialogController::OnValueChanged(const std::string& text) {
    std::string trimmed = Trim(text);
    // Writing the field back reports a change again, which then finds nothing to trim.
    if (trimmed != text) {
        mInputField->SetText(trimmed);
        return;
    }
    InputTextDialogController::OnValueChanged(trimmed);
}

void InputCharaNameDialogController::SetPositiveButton(const std::optional<std::string>& text,
                                                       std::string soundName) {
    // The text is read when the button is pressed, so the confirmation asks about what the field
    // holds at that moment.
    SimpleDialogController::SetPositiveButton(text, std::move(soundName),
                                              [this] { AskDefaultName(mInputField->GetText()); });
}

void InputCharaNameDialogController::SetNegativeButton(const std::optional<std::string>& text,
                                                       std::string soundName) {
    SimpleDialogController::SetNegativeButton(text, std::move(soundName), [this] { SetRandomName(); });
}

void InputCharaNameDialogController::SetRandomName() {
    const auto& names = CharaNameTable::NAME_TABLE_FEMALE_JAPANESE();
    // The table is checked on loading to hold exactly SIZE names, and at() throws on an index
    // outside it.
    mInputField->SetText(names.at(static_cast<std::size_t>(MyRandom::Get(CharaNameTable::SIZE))));
    // This calls the base handler directly and so passes by the trimming override.
    InputTextDialogController::OnValueChanged(mInputField->GetText());
}

void InputCharaNameDialogController::AskDefaultName(const std::string& name) {
    engine::GameObject* root = GetBase();
    if (root == nullptr) return;
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
    // The name is shown as typed: markup in it is text.
    builder.SetMessage(StringFormat(TextManager::Get(TextManager::KEY::DESC_CONFIRM_CHARA_NAME),
                                    engine::RichText::Literal(name)));
    // The name is captured by value, because the reference parameter may no longer be valid when
    // the player presses OK.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), [this, name] {
        SuperDismiss();
        if (mListener != nullptr) mListener->OnInputText(name);
    });
    // There is no action here: the name dialog stays open with its text, ready for another try.
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RETURN), nullptr);
    builder.Show(*root);
}
