#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TagColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const TagColor&, const TagColor&) = default;
};

// A character after markup has been taken out, with the colour of the innermost open tag.
struct StyledChar {
    char32_t codepoint = 0;
    std::optional<TagColor> color;
};

// Colour markup: <color=#rgb> or <color=#rrggbb> up to the matching </color>, nestable.
// Anything else that looks like a tag, and a closing tag with nothing open, is ordinary text.
// A span made by Literal is always shown as written, markup and all.
class RichText {
public:
    // Invisible private-use marks around a literal span; never shown, never typed (Literal
    // removes them from what it wraps, so a player cannot end the span early).
    static constexpr char32_t LITERAL_BEGIN = 0xE000;
    static constexpr char32_t LITERAL_END = 0xE001;

    // Text a player typed or a server sent, for placing inside game text: its markup is shown as
    // typed, not interpreted, while the game's own markup around it still works.
    static std::string Literal(std::string_view utf8);

    static std::vector<StyledChar> Parse(std::string_view utf8, bool interpretMarkup);
    static std::u32string DecodeUtf8(std::string_view utf8);
    static std::string EncodeUtf8(std::u32string_view text);
    static std::optional<TagColor> ParseHexColor(std::u32string_view hex);
    // The text as a reader sees it: markup removed when it would be interpreted.
    static std::string VisibleText(std::string_view utf8, bool interpretMarkup);
};

} // namespace engine
