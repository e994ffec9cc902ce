/*
 * Checks the text helpers: number lists parsed from and joined into separated text, numbers capped
 * or signed for display, and counts of characters and lines. Most cases sit at the limits of the
 * integer types or at empty input, where the helpers differ most from a plain conversion.
 */
#include "foundation/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(StringUtil, ParsesNumberLists) {
    struct Case {
        std::string text;
        std::vector<int> expected;
    };
    // Empty parts are skipped, so "5..6." gives 5 and 6. Spaces and tabs around a number are
    // ignored and a leading plus is accepted.
    const std::vector<Case> cases = {
        {"3.0.12", {3, 0, 12}},
        {"", {}},
        {".", {}},
        {"..", {}},
        {"5..6.", {5, 6}},
        {"7", {7}},
        {" 4 .\t-2.+9 ", {4, -2, 9}},
        {"-2147483648.2147483647", {INT32_MIN, INT32_MAX}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::ParseNumsArrayStringToIntList(c.text), c.expected) << c.text;
}

TEST(StringUtil, BadListPartRaises) {
    // A part made only of blanks raises although an empty one is skipped. A single bad part fails
    // the whole list, and so does 2147483648, one past the int maximum.
    for (const char* text : {"1.x.3", "1. .3", "2147483648", "1.+-2", "1.2a", "--1", "0x10", "1,2"}) {
        EXPECT_THROW(StringUtil::ParseNumsArrayStringToIntList(text), NumberFormatError) << text;
    }
}

TEST(StringUtil, ParsesWithOtherSeparatorAndLongValues) {
    EXPECT_EQ(StringUtil::ParseNumsArrayStringToIntList("101:5", Define::CHAR_COLON),
              (std::vector<int>{101, 5}));
    EXPECT_EQ(StringUtil::ParseNumsArrayStringToLongList("9223372036854775807.-9223372036854775808"),
              (std::vector<int64_t>{INT64_MAX, INT64_MIN}));
    EXPECT_THROW(StringUtil::ParseNumsArrayStringToLongList("9223372036854775808"), NumberFormatError);
}

TEST(StringUtil, JoinsNumbersAndParsesThemBack) {
    EXPECT_EQ(StringUtil::ParseNumsArrayToString({1, 0, 25}), "1.0.25");
    EXPECT_EQ(StringUtil::ParseNumsArrayStringToIntList("1.0.25"), (std::vector<int>{1, 0, 25}));
    EXPECT_EQ(StringUtil::ParseNumsArrayToString({-4}), "-4");
    EXPECT_EQ(StringUtil::ParseNumsArrayToString({}), "");
}

TEST(StringUtil, RoundNumCapsAtDigits) {
    struct Case {
        int digits;
        int64_t num;
        std::string expected;
    };
    // The cap is the largest number with that many digits: 4 digits allow 9999, and 10000 becomes
    // "+9999". With 0 digits the cap is 0, so 1 shows as "+0". Negative numbers are not shortened.
    // From 19 digits on the cap exceeds the 64-bit range, so the number is shown whole, and
    // computing the cap must not overflow.
    const std::vector<Case> cases = {
        {4, 9999, "9999"},
        {4, 10000, "+9999"},
        {4, 123456, "+9999"},
        {4, -3, "-3"},
        {4, INT64_MIN, "-9223372036854775808"},
        {0, 0, "0"},
        {0, 1, "+0"},
        {18, INT64_MAX, "+999999999999999999"},
        {19, INT64_MAX, "9223372036854775807"},
        {40, INT64_MAX, "9223372036854775807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::RoundNum(c.digits, c.num), c.expected) << c.digits << " " << c.num;
}

TEST(StringUtil, AddNumCodeSignsNonZero) {
    EXPECT_EQ(StringUtil::AddNumCode(5), "+5");
    EXPECT_EQ(StringUtil::AddNumCode(-5), "-5");
    EXPECT_EQ(StringUtil::AddNumCode(0), "0");
    EXPECT_EQ(StringUtil::AddNumCode(INT32_MIN), "-2147483648");
    EXPECT_EQ(StringUtil::AddNumCode(int64_t{0}), "0");
    EXPECT_EQ(StringUtil::AddNumCode(INT64_MAX), "+9223372036854775807");
    EXPECT_EQ(StringUtil::AddNumCode(INT64_MIN), "-9223372036854775808");
}

TEST(StringUtil, CountsCharactersInUtf16Units) {
    // The result is the UTF-16 length covered by the matches, not their number: two matches of
    // "ab" give 4. Matches do not overlap, so "aaa" holds "aa" once and gives 2. An emoji takes
    // two units, so two of them count as 4.
    EXPECT_EQ(StringUtil::CountChar("abab", "ab"), 4);
    EXPECT_EQ(StringUtil::CountChar("aaa", "aa"), 2);
    EXPECT_EQ(StringUtil::CountChar("abab", U'a'), 2);
    EXPECT_EQ(StringUtil::CountChar("", U'a'), 0);
    EXPECT_EQ(StringUtil::CountChar("報酬、報酬、", "報酬"), 4);
    EXPECT_EQ(StringUtil::CountChar("報酬、報酬、", U'、'), 2);
    EXPECT_EQ(StringUtil::CountChar("x😀y😀", U'😀'), 4);
    EXPECT_THROW(StringUtil::CountChar("abc", ""), engine::ArgumentError);
}

TEST(StringUtil, CountsLines) {
    EXPECT_EQ(StringUtil::CountLine(""), 1);
    EXPECT_EQ(StringUtil::CountLine("a"), 1);
    EXPECT_EQ(StringUtil::CountLine("a\nb"), 2);
    // Three line feeds make four lines, because the empty line after the last feed counts too.
    EXPECT_EQ(StringUtil::CountLine("a\n\nb\n"), 4);
}

} // namespace
