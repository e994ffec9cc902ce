#include "foundation/Format.h"

FormatArg& FormatArg::operator=(const FormatArg& other) noexcept
{
    mKind = other.mKind;
    mUnsigned = other.mUnsigned;
    mDecimal = other.mDecimal;
    mText = other.mText;
    if (mKind == Kind::Text && other.mText.data() == &other.mChar) {
        mChar = other.mChar;
        mText = std::string_view(&mChar, 1);
    }
    return *this;
}

std::string FormatArg::ToText(std::string_view) const { return {}; }

std::string StringFormatArgs(std::string_view format, std::span<const FormatArg>)
{
    return std::string(format);
}
