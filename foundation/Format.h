#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Decimal.h"

// One argument of a composite format, held by value or by view for the duration of the call.
class FormatArg {
public:
    enum class Kind {
        Signed,
        Unsigned,
        Float,
        Double,
        Decimal,
        Text,
        Char,
        Bool,
    };

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
    noexcept {
        if constexpr (std::is_signed_v<T>) {
            mKind = Kind::Signed;
            mSigned = static_cast<int64_t>(value);
        } else {
            mKind = Kind::Unsigned;
            mUnsigned = static_cast<uint64_t>(value);
        }
    }
    FormatArg(bool value) noexcept : mKind(Kind::Bool), mBool(value) {}
    FormatArg(char value) noexcept : mKind(Kind::Char), mChar(value) {}
    FormatArg(float value) noexcept : mKind(Kind::Float), mFloat(value) {}
    FormatArg(double value) noexcept : mKind(Kind::Double), mDouble(value) {}
    FormatArg(const Decimal& value) noexcept : mKind(Kind::Decimal), mDecimal(value) {}
    FormatArg(std::string_view value) noexcept : mKind(Kind::Text), mText(value) {}
    FormatArg(const std::string& value) noexcept : mKind(Kind::Text), mText(value) {}
    FormatArg(const char* value) noexcept : mKind(Kind::Text), mText(value ? value : "") {}

    Kind GetKind() const noexcept { return mKind; }

    // The argument as a composite format prints it. An empty pattern gives the plain form;
    // a pattern the argument's kind cannot apply throws engine::ArgumentError.
    std::string ToText(std::string_view pattern) const;

private:
    Kind mKind = Kind::Signed;
    union {
        int64_t mSigned = 0;
        uint64_t mUnsigned;
        float mFloat;
        double mDouble;
        bool mBool;
        char mChar;
    };
    Decimal mDecimal;
    std::string_view mText;
};

// Composite formatting: "{0}" is the first argument, "{1:0.0}" the second through a numeric
// pattern; "{{" and "}}" print one brace. The texts come from data, so a placeholder that does not
// parse, names a missing argument or carries a pattern its argument cannot apply stays in the
// result as literal text instead of failing.
std::string StringFormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return StringFormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return StringFormatArgs(format, list);
    }
}

// A number through a pattern, as "{0:pattern}" would print it: custom patterns such as "0.0",
// "0.#", "+#;-#;0", and "P0" (percent). An empty pattern gives the plain form. A pattern that is
// not understood throws engine::ArgumentError.
template <class T>
requires((std::integral<T> && !std::same_as<T, bool>) || std::same_as<T, float> || std::same_as<T, double> ||
         std::same_as<T, Decimal>) std::string FormatNumber(const T& value, std::string_view pattern) {
    return FormatArg(value).ToText(pattern);
}
