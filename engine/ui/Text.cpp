/*
 * Holds the text settings and turns them into a layout on demand. Setters only store values;
 * GetLayout compares them and the rect's size with the input of the last layout and recomputes
 * when something differs. Preferred height comes from that cached layout, while preferred width
 * needs a separate, unwrapped one.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Bind(Binder& binder) {
    Graphic::Bind(binder);
    binder.Field("text", mText);
    binder.Field("fontSize", mFontSize);
    binder.Field("alignment", mAlignment);
    binder.Field("richText", mRichText);
    binder.Field("wrap", mWrap);
    binder.Field("lineSpacing", mLineSpacing);
    binder.Field("minFontSize", mMinFontSize);
    binder.Field("ellipsis", mEllipsis);
}

std::string Text::GetVisibleText() const { return RichText::VisibleText(mText, mRichText); }

const TextLayoutResult& Text::GetLayout() {
    const Vector2 size = Rect().GetSize();
    // A setting that affects layout has to appear in this comparison, in the copy below and in
    // Bind. If it is left out here, changing it keeps showing the old layout.
    const bool same = mHasCache && mCachedInput.text == mText && mCachedInput.fontSize == mFontSize &&
                      mCachedInput.width == size.x && mCachedInput.height == size.y &&
                      mCachedInput.alignment == mAlignment && mCachedInput.richText == mRichText &&
                      mCachedInput.wrap == mWrap && mCachedInput.lineSpacing == mLineSpacing &&
                      mCachedInput.minFontSize == mMinFontSize && mCachedInput.ellipsis == mEllipsis;
    if (!same) {
        mCachedInput.text = mText;
        mCachedInput.fontSize = mFontSize;
        mCachedInput.width = size.x;
        mCachedInput.height = size.y;
        mCachedInput.alignment = mAlignment;
        mCachedInput.richText = mRichText;
        mCachedInput.wrap = mWrap;
        mCachedInput.lineSpacing = mLineSpacing;
        mCachedInput.minFontSize = mMinFontSize;
        mCachedInput.ellipsis = mEllipsis;
        mCachedLayout = TextLayout::Layout(mCachedInput);
        mHasCache = true;
    }
    return mCachedLayout;
}

// When minFontSize makes the text shrink, this is the height at the reduced size.
float Text::GetPreferredHeight() { return GetLayout().preferredHeight; }

float Text::GetPreferredWidth() {
    // Wrapping would limit the result to the current rect, so it is off, and no rect size,
    // shrinking or ellipsis is passed. The result is the longest line at full fontSize. It
    // bypasses the cache, so each call does a full layout.
    TextLayoutInput input;
    input.text = mText;
    input.fontSize = mFontSize;
    input.richText = mRichText;
    input.wrap = false;
    input.lineSpacing = mLineSpacing;
    return TextLayout::Layout(input).preferredWidth;
}

} // namespace engine
