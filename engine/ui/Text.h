#pragma once

#include "engine/ui/EnumJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

ENGINE_ENUM_JSON(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                              {TextAnchor::UpperCenter, "UpperCenter"},
                              {TextAnchor::UpperRight, "UpperRight"},
                              {TextAnchor::MiddleLeft, "MiddleLeft"},
                              {TextAnchor::MiddleCenter, "MiddleCenter"},
                              {TextAnchor::MiddleRight, "MiddleRight"},
                              {TextAnchor::LowerLeft, "LowerLeft"},
                              {TextAnchor::LowerCenter, "LowerCenter"},
                              {TextAnchor::LowerRight, "LowerRight"}})

// The text widget, set in its rect with the game's Japanese font.
// Template properties: color, raycastTarget, text, fontSize, alignment (TextAnchor names),
// richText (colour tags interpreted; false shows markup as typed), wrap (break lines at the rect's
// width), lineSpacing, minFontSize (shrink to fit the rect down to this size; 0 keeps fontSize),
// ellipsis (a line still too wide is cut and ends in "…").
class Text : public Graphic {
public:
    // Dark grey, the usual default of UI text.
    static inline constexpr Color DEFAULT_COLOR{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

    Text() : Graphic(DEFAULT_COLOR) {}
    void Bind(Binder& binder) override;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    int GetFontSize() const { return mFontSize; }
    void SetFontSize(int size) { mFontSize = size; }
    TextAnchor GetAlignment() const { return mAlignment; }
    void SetAlignment(TextAnchor alignment) { mAlignment = alignment; }
    bool IsRichText() const { return mRichText; }
    // false: player-typed text is shown literally, markup and all.
    void SetRichText(bool rich) { mRichText = rich; }
    bool IsWrap() const { return mWrap; }
    void SetWrap(bool wrap) { mWrap = wrap; }
    float GetLineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing) { mLineSpacing = spacing; }
    int GetMinFontSize() const { return mMinFontSize; }
    void SetMinFontSize(int size) { mMinFontSize = size; }
    bool IsEllipsis() const { return mEllipsis; }
    void SetEllipsis(bool ellipsis) { mEllipsis = ellipsis; }

    // The text as shown, markup removed when it is interpreted.
    std::string GetVisibleText() const;
    // The height the text needs at the rect's current width.
    float GetPreferredHeight();
    float GetPreferredWidth();

    // Laid out for the rect's current size; cached until something that matters changes.
    const TextLayoutResult& GetLayout();

private:
    std::string mText;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mRichText = true;
    bool mWrap = true;
    float mLineSpacing = 1.0f;
    int mMinFontSize = 0;
    bool mEllipsis = false;

    TextLayoutInput mCachedInput;
    TextLayoutResult mCachedLayout;
    bool mHasCache = false;
};

} // namespace engine
