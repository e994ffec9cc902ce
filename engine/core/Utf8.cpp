/*
 * Converts between UTF-8 bytes and code points. IsValid and Decode both walk the text through
 * DecodeAt, which judges one character and tells how many bytes it took; they differ in that
 * IsValid stops at the first bad byte and Decode replaces it and goes on.
 */
#include "engine/core/Utf8.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

struct Decoded {
    char32_t codepoint;
    std::size_t length;
};

// Reads one character at `at`; nothing when the bytes there do not form a valid one.
std::optional<Decoded> DecodeAt(std::string_view s, std::size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    std::size_t extra;
    char32_t cp;
    if (c < 0x80) {
        return Decoded{c, 1};
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // Reached by a continuation byte with no lead byte before it (0x80 to 0xBF) and by 0xF8
        // and above.
        return std::nullopt;
    }
    // The last byte needed sits at at + extra, so a character cut off by the end of the text is
    // refused before it is read.
    if (at + extra >= s.size()) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[at + k]);
        if ((cc & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC starts with 0x02, becomes 0x82 and ends
        // as 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LENGTH[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 would decode to 0, but two-byte forms start at 0x80, so it is refused as overlong.
    if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Decoded{cp, extra + 1};
}

} // namespace

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto d = DecodeAt(text, i);
        if (!d) return false;
        i += d->length;
    }
    return true;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (auto d = DecodeAt(text, i)) {
            out.push_back(d->codepoint);
            i += d->length;
        } else {
            out.push_back(REPLACEMENT);
            // Skipping a single byte gives the next one a chance as a start: E2 82 41 yields two
            // replacements and then A.
            ++i;
        }
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC lands here and becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace engine
