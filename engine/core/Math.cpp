/*
 * Parses "#" colour text into a Color, reading one hex digit at a time.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

// Returns 0 to 15, or -1 for any other character.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

} // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    std::string_view digits = text.substr(1);
    // Alpha stays 1 when the text carries no alpha digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (digits.size() == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            int v = HexDigit(digits[i]);
            if (v < 0) return false;
            // A single digit counts as if doubled: "8" is 8 * 17 = 136, the same as "88".
            channels[i] = static_cast<float>(v * 17) / 255.0f;
        }
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            int hi = HexDigit(digits[2 * i]);
            int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    } else {
        return false;
    }
    // Reached only after each digit has parsed, which keeps out unchanged on failure.
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

} // namespace engine
