/*
 * Turns UTF-8 text with colour tags into a list of characters that each carry their own colour.
 * Parse does the work in one left-to-right pass: it decodes first, keeps a stack of open colours
 * and leaves out tags and literal marks. Literal wraps text in marks that Parse later obeys, and
 * VisibleText runs Parse and keeps just the codepoints, so the two agree on what counts as markup.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Returns -1 for a character that is not a hex digit, which ParseHexColor takes as failure.
int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a') + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A') + 10;
    }
    return -1;
}

// Needs at <= text.size(), since the subtraction is unsigned and would wrap.
bool StartsWith(std::u32string_view text, size_t at, std::u32string_view prefix) {
    return text.size() - at >= prefix.size() && text.substr(at, prefix.size()) == prefix;
}

} // namespace

std::u32string RichText::DecodeUtf8(std::string_view s) { return Utf8::Decode(s); }

std::string RichText::EncodeUtf8(std::u32string_view text) { return Utf8::Encode(text); }

std::optional<TagColor> RichText::ParseHexColor(std::u32string_view hex) {
    if (hex.size() != 3 && hex.size() != 6) {
        return std::nullopt;
    }
    int digits[6] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexValue(hex[i]);
        if (digits[i] < 0) {
            return std::nullopt;
        }
    }
    TagColor c;
    if (hex.size() == 3) {
        // A short digit stands for itself doubled: f is 15 * 17 = 255 and 8 is 136, the same as ff
        // and 88.
        c.r = static_cast<float>(digits[0] * 17) / 255.0f;
        c.g = static_cast<float>(digits[1] * 17) / 255.0f;
        c.b = static_cast<float>(digits[2] * 17) / 255.0f;
    } else {
        c.r = static_cast<float>(digits[0] * 16 + digits[1]) / 255.0f;
        c.g = static_cast<float>(digits[2] * 16 + digits[3]) / 255.0f;
        c.b = static_cast<float>(digits[4] * 16 + digits[5]) / 255.0f;
    }
    return c;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, bool interpretMarkup) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<TagColor> stack;
    static constexpr std::u32string_view OPEN = U"<color=#";
    static constexpr std::u32string_view CLOSE = U"</color>";
    size_t i = 0;
    bool literal = false;
    while (i < text.size()) {
        const char32_t c = text[i];
        // Marks are dropped even when markup is not interpreted, so they never reach the output.
        if (c == LITERAL_BEGIN || c == LITERAL_END) {
            literal = c == LITERAL_BEGIN;
            ++i;
            continue;
        }
        if (interpretMarkup && !literal && c == U'<') {
            if (StartsWith(text, i, OPEN)) {
                const size_t start = i + OPEN.size();
                const size_t end = text.find(U'>', start);
                // A tag with no '>' or with a bad colour falls through, and its '<' comes out as
                // ordinary text; the characters after it are then read one by one.
                if (end != std::u32string::npos) {
                    if (auto color = ParseHexColor(std::u32string_view(text).substr(start, end - start))) {
                        stack.push_back(*color);
                        i = end + 1;
                        continue;
                    }
                }
            } else if (!stack.empty() && StartsWith(text, i, CLOSE)) {
                stack.pop_back();
                i += CLOSE.size();
                continue;
            }
        }
        StyledChar sc;
        sc.codepoint = c;
        if (!stack.empty()) {
            // Literal text gets here too, so it takes the colour of the tag around it.
            sc.color = stack.back();
        }
        out.push_back(sc);
        ++i;
    }
    return out;
}

std::string RichText::Literal(std::string_view utf8) {
    std::u32string text = DecodeUtf8(utf8);
    std::erase_if(text, [](char32_t c) { return c == LITERAL_BEGIN || c == LITERAL_END; });
    return EncodeUtf8(std::u32string(1, LITERAL_BEGIN) + text + std::u32string(1, LITERAL_END));
}

std::string RichText::VisibleText(std::string_view utf8, bool interpretMarkup) {
    std::u32string visible;
    for (const StyledChar& c : Parse(utf8, interpretMarkup)) {
        visible.push_back(c.codepoint);
    }
    return EncodeUtf8(visible);
}

} // namespace engine
