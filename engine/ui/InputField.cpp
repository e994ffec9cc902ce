/*
 * Holds the text as UTF-8 but edits it as code points, so that filtering, the limit and backspace
 * work on whole characters. Edits after loading go through Apply, which filters, stores, refreshes
 * the widgets and then reports a change. Focus is one reference shared by all fields, so taking it
 * first ends the edit in the field that had it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> sFocused;
    return sFocused;
}

} // namespace

void InputField::Bind(Binder& binder) {
    Selectable::Bind(binder);
    binder.Field("text", mText);
    binder.Field("characterLimit", mCharacterLimit);
    binder.Field("contentType", mContentType);
    binder.Ref("textComponent", mTextComponent);
    binder.Ref("placeholder", mPlaceholder);
}

void InputField::Awake() {
    // Bind stores the template's text unfiltered. It is filtered here rather than through Apply,
    // so loading fires no change event.
    mText = RichText::EncodeUtf8(Filter(RichText::DecodeUtf8(mText)));
    Refresh();
}

void InputField::OnDisable() {
    if (IsFocused()) {
        DeactivateInputField();
    }
}

// Unlike OnDisable, this only drops the shared focus; it touches no widgets and fires no
// end-of-edit event.
void InputField::OnDestroy() {
    if (IsFocused()) {
        FocusedField().Reset();
    }
}

Text* InputField::GetTextComponent() const { return mTextComponent.Get(); }

bool InputField::IsAllowed(ContentType type, char32_t c) {
    // A one-line field holds no control characters whatever its type: C0 and DEL, the C1 range
    // (U+0085 is a line break) and the line and paragraph separators.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
        return false;
    }
    switch (type) {
    case ContentType::Standard:
        return true;
    case ContentType::Alphanumeric:
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

std::u32string InputField::Filter(std::u32string_view text) const {
    std::u32string out;
    for (char32_t c : text) {
        // The limit counts accepted characters, not bytes or input. With limit 3 and Alphanumeric,
        // "a-b-c-d" becomes "abc".
        if (mCharacterLimit > 0 && static_cast<int>(out.size()) >= mCharacterLimit) {
            break;
        }
        if (IsAllowed(mContentType, c)) {
            out.push_back(c);
        }
    }
    return out;
}

void InputField::Apply(std::u32string text) {
    std::string utf8 = RichText::EncodeUtf8(Filter(text));
    // Typing into a full field ends here. The refresh is still needed because TypeText has just
    // cleared the composition, but no change is reported.
    if (utf8 == mText) {
        Refresh();
        return;
    }
    mText = std::move(utf8);
    Refresh();
    // Fired last, so listeners find the new text both stored and shown.
    mOnValueChanged.Invoke(mText);
}

void InputField::SetText(std::string_view text) { Apply(RichText::DecodeUtf8(text)); }

void InputField::SetContentType(ContentType type) {
    mContentType = type;
    Apply(RichText::DecodeUtf8(mText));
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit means none. Lowering it cuts at once: "abcde" with limit 3 becomes "abc"
    // and fires the change event.
    mCharacterLimit = limit < 0 ? 0 : limit;
    Apply(RichText::DecodeUtf8(mText));
}

void InputField::TypeText(std::string_view utf8) {
    if (!IsInteractable()) {
        return;
    }
    // Typed text ends the composition. Clearing it before Apply keeps the refresh from showing
    // both.
    mComposition.clear();
    std::u32string text = RichText::DecodeUtf8(mText);
    text += RichText::DecodeUtf8(utf8);
    Apply(std::move(text));
}

void InputField::Backspace() {
    if (!IsInteractable()) {
        return;
    }
    std::u32string text = RichText::DecodeUtf8(mText);
    if (!text.empty()) {
        // Removes one code point, so a Japanese character of three UTF-8 bytes goes in one step,
        // while a letter with a separate combining mark takes two.
        text.pop_back();
        Apply(std::move(text));
    }
}

void InputField::Submit() {
    // Deactivation fires the end-of-edit event itself, so either branch fires it once.
    if (IsFocused()) {
        DeactivateInputField();
    } else {
        mOnEndEdit.Invoke(mText);
    }
}

void InputField::SetComposition(std::string_view utf8) {
    mComposition = std::string(utf8);
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || IsFocused()) {
        return;
    }
    // The other field's end-of-edit listeners run before this field takes the focus.
    if (InputField* other = GetFocused()) {
        other->DeactivateInputField();
    }
    FocusedField() = GetRef<InputField>();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // Focus is released before the event, so a listener that calls DeactivateInputField again
    // returns at the check above.
    FocusedField().Reset();
    mComposition.clear();
    Refresh();
    mOnEndEdit.Invoke(mText);
}

bool InputField::IsFocused() const { return FocusedField().Is(this); }

InputField* InputField::GetFocused() { return FocusedField().Get(); }

void InputField::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled()) {
        ActivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* text = mTextComponent.Get()) {
        text->SetRichText(false);
        text->SetText(mText + mComposition);
    }
    if (Graphic* placeholder = mPlaceholder.Get()) {
        // Text still being composed hides the placeholder too, although it is not yet part of the
        // value.
        placeholder->SetEnabled(mText.empty() && mComposition.empty());
    }
}

} // namespace engine
