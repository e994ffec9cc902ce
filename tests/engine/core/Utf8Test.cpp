/*
 * Checks strict UTF-8 validation and the conversion to and from code points, with malformed byte
 * sequences written out as escapes.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

TEST(Utf8, ValidityFollowsStrictRules) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"勇者の剣", true},
        {"\xF0\x9F\x98\x80", true},  // outside the basic plane
        {"\xC0\xAF", false},         // overlong slash
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xE3\x81", false},         // cut short at the end
        {"\xE3\x41\x81", false},     // continuation missing
        {"\x80", false},             // lone continuation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, DecodeReplacesEachBadByteAndRoundTripsGoodText) {
    // The literal is split because a hex escape would otherwise take the following b as one more
    // digit.
    EXPECT_EQ(Utf8::Decode("a\xFF"
                           "b"),
              (std::u32string{U'a', Utf8::REPLACEMENT, U'b'}));
    // Two bytes of a cut three-byte character give two replacements, not one for the whole
    // sequence.
    EXPECT_EQ(Utf8::Decode("\xE3\x81"), (std::u32string{Utf8::REPLACEMENT, Utf8::REPLACEMENT}));
    // Mixes characters of one, three and four bytes.
    const std::string text = "HP+3 火の剣\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
}
