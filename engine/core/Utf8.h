#pragma once

#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8: overlong forms, surrogates and code points past U+10FFFF are invalid.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static bool IsValid(std::string_view text);
    // Each invalid byte becomes one U+FFFD, so damaged text still shows where it broke.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};

} // namespace engine
