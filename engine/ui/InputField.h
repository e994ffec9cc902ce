#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

enum class ContentType { Standard, Alphanumeric };
ENGINE_ENUM_JSON(ContentType,
                 {{ContentType::Standard, "Standard"}, {ContentType::Alphanumeric, "Alphanumeric"}})

// One-line text entry. The content type is enforced on every way in (typing, paste, SetText):
// characters it does not allow are dropped, and the character limit cuts the rest. The change
// event fires on every change of the text, set by code included; end-of-edit fires when the field
// loses focus or the player submits.
// Template properties: those of Selectable, text, characterLimit (0: none), contentType
// ("Standard" | "Alphanumeric"), textComponent (reference to the Text showing the value, shown
// literally), placeholder (reference to a graphic shown while the field is empty).
class InputField : public Selectable, public IPointerClickHandler {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& GetText() const { return mText; }
    // The text widget that shows the value (the caret is drawn at its end while focused).
    Text* GetTextComponent() const;
    void SetText(std::string_view text);
    ContentType GetContentType() const { return mContentType; }
    // Re-filters the current text under the new type.
    void SetContentType(ContentType type);
    int GetCharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);

    UiEvent<const std::string&>& OnValueChanged() { return mOnValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return mOnEndEdit; }

    // Focus: a click on the field takes it; typing goes to the focused field.
    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const;
    static InputField* GetFocused();

    // Player input, as the window delivers it (UTF-8, possibly several characters at once).
    void TypeText(std::string_view utf8);
    void Paste(std::string_view utf8) { TypeText(utf8); }
    void Backspace();
    // Enter: ends the edit.
    void Submit();
    // IME text being composed, shown after the text but not part of it.
    void SetComposition(std::string_view utf8);

    // True when the character passes the content type.
    static bool IsAllowed(ContentType type, char32_t c);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::u32string Filter(std::u32string_view text) const;
    void Apply(std::u32string text);
    void Refresh();

    std::string mText;
    int mCharacterLimit = 0;
    ContentType mContentType = ContentType::Standard;
    Ref<Text> mTextComponent;
    Ref<Graphic> mPlaceholder;
    std::string mComposition;
    UiEvent<const std::string&> mOnValueChanged;
    UiEvent<const std::string&> mOnEndEdit;
};

} // namespace engine
