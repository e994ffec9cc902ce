/*
 * Pins the exact text that FormatNumber and StringFormat produce, mostly through tables of input,
 * pattern and expected output that a loop walks. Exact decimals come in through D, while floats,
 * doubles and integers are passed directly. The early tests cover patterns, sections and percent,
 * a later one the empty pattern, and the last two cover placeholders and what happens to malformed
 * ones. The tests share no state.
 */
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Parsing from text keeps a tie such as 1.05 exact; as a double literal it would already be
// slightly off in binary.
Decimal D(std::string_view text) { return Decimal::Parse(text); }

struct PatternCase {
    const char* value; // decimal text
    const char* pattern;
    const char* expected;
};

} // namespace

TEST(FormatNumber, CustomPatternsRoundHalfAwayFromZero) {
    // A 0 in the pattern forces a digit, so 5 with 00 gives 05, while # drops one that is not
    // needed, so zero with # gives an empty string. Whole digits beyond the pattern are kept, as
    // 123 with 00 shows. Rounding can carry into a new digit: 99.96 with 0.0 becomes 100.0.
    const std::vector<PatternCase> cases = {
        {"0.125", "0.00", "0.13"}, {"-0.125", "0.00", "-0.13"}, {"2.5", "0", "3"},
        {"-2.5", "0", "-3"},       {"5", "00", "05"},           {"123", "00", "123"},
        {"1.05", "0.0", "1.1"},    {"1.04", "0.0", "1.0"},      {"3", "0.0", "3.0"},
        {"1.25", "0.#", "1.3"},    {"1.0", "0.#", "1"},         {"0.04", "0.#", "0"},
        {"12.34", "0.#", "12.3"},  {"0.5", "#", "1"},           {"0", "#", ""},
        {"0.999", "0.00", "1.00"}, {"99.96", "0.0", "100.0"},   {"0.5", ".00", ".50"},
        {"1.5", ".00", "1.50"},    {"0.25", "0%", "25%"},       {"7", "'#'0", "#7"},
        {"7", "\\#0", "#7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(D(c.value), c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(FormatNumber, SectionsChooseSignTextAndZero) {
    // The sign picks the section, but a value that rounds to zero there moves to the third: -0.4
    // with +#;-#;0 prints 0, while 0.5 rounds to 1 and prints +1. With two sections zero uses the
    // first. The negative section adds no sign of its own, so -5 with 0;(0) is (5), but when it is
    // empty, as in 0;;zero, the first is used and the minus returns.
    const std::vector<PatternCase> cases = {
        {"3", "+#;-#;0", "+3"},
        {"-3", "+#;-#;0", "-3"},
        {"0", "+#;-#;0", "0"},
        {"0.4", "+#;-#;0", "0"},
        {"-0.4", "+#;-#;0", "0"},
        {"0.5", "+#;-#;0", "+1"},
        {"-1.5", "+#;-#;0", "-2"},
        {"0.04", "+0.#;-0.#;0", "0"},
        {"-0.25", "+0.#;-0.#;0", "-0.3"},
        {"2.25", "+0.#;-0.#;0", "+2.3"},
        {"2", "+0.#;-0.#;0", "+2"},
        {"0", "+0.#;-0.#;0.#", "0"},
        {"-0.01", "+0.#;-0.#;0.#", "0"},
        {"1.5", "+0.#;-0.#;0.#", "+1.5"},
        {"-0.04", "0.0", "0.0"},
        {"-5", "0;(0)", "(5)"},
        {"0", "0;(0)", "0"},
        {"-0.4", "0;(0)", "0"},
        {"-5", "0;;zero", "-5"},
        {"0", "0;;zero", "zero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(D(c.value), c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(FormatNumber, FloatsAndDoublesRoundFromTheirShortDecimalForm) {
    EXPECT_EQ(FormatNumber(0.125f, "0.00"), "0.13");
    EXPECT_EQ(FormatNumber(0.125, "0.00"), "0.13");
    // 1.15f is 1.14999997... in binary; at 7 digits it is 1.15, which rounds up.
    EXPECT_EQ(FormatNumber(1.15f, "0.0"), "1.2");
    // The double nearest to 2.675 lies just below the tie, so rounding the binary value would give
    // 2.67.
    EXPECT_EQ(FormatNumber(2.675, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(0.04f, "+0.#;-0.#;0"), "0");
    EXPECT_EQ(FormatNumber(-0.25f, "+0.#;-0.#;0"), "-0.3");
    // The float is not exactly 10^30; digits past the short form must come out as zeros.
    EXPECT_EQ(FormatNumber(1e30f, "0"), "1000000000000000000000000000000");
    // NaN and infinity have no digits to lay out, so the pattern is ignored.
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), "0.0"), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.0"), "-Infinity");
}

TEST(FormatNumber, IntegersThroughPatterns) {
    EXPECT_EQ(FormatNumber(7, "00"), "07");
    EXPECT_EQ(FormatNumber(-12, "+#;-#;0"), "-12");
    // The minimum has no positive counterpart in int64_t, and the unsigned maximum below does not
    // fit a signed type, so neither may be negated or narrowed on the way.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(std::numeric_limits<uint64_t>::max(), "0"), "18446744073709551615");
}

TEST(FormatNumber, PercentMultipliesByHundredAndGroups) {
    EXPECT_EQ(FormatNumber(D("1.5"), "P0"), "150%");
    // Scaling comes before rounding: 1.255 becomes 125.5 and then 126. Likewise -0.004 becomes
    // -0.4, which rounds to zero and loses its sign.
    EXPECT_EQ(FormatNumber(D("1.255"), "P0"), "126%");
    EXPECT_EQ(FormatNumber(D("0.005"), "P0"), "1%");
    EXPECT_EQ(FormatNumber(D("-0.004"), "P0"), "0%");
    EXPECT_EQ(FormatNumber(D("-0.5"), "P0"), "-50%");
    EXPECT_EQ(FormatNumber(D("12.5"), "P0"), "1,250%");
    EXPECT_EQ(FormatNumber(D("0.12345"), "P1"), "12.3%");
    EXPECT_EQ(FormatNumber(D("0.5"), "P"), "50.00%");
    EXPECT_EQ(FormatNumber(2.0f, "P0"), "200%");
    EXPECT_EQ(FormatNumber(0.0f, "P0"), "0%");
    EXPECT_EQ(FormatNumber(D("0"), "P2"), "0.00%");
    // An unknown letter form throws here, whereas StringFormat leaves {0:X} in the text.
    EXPECT_THROW(FormatNumber(1, "X"), engine::ArgumentError);
}

TEST(FormatNumber, PlainFormsOfEachKind) {
    // Floats show at most 7 significant digits and doubles at most 15, which is why 0.1 + 0.2
    // prints as 0.3. Exponents appear for 1e7f, 1e15 and 0.00001f, but not for 0.0001f. A Decimal
    // keeps its written scale, so 1.50 keeps its last zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {FormatNumber(100.0f, ""), "100"},
        {FormatNumber(99.7f, ""), "99.7"},
        {FormatNumber(70.3f, ""), "70.3"},
        {FormatNumber(1.0f / 3.0f, ""), "0.3333333"},
        {FormatNumber(0.1f + 0.2f, ""), "0.3"},
        {FormatNumber(-0.0f, ""), "0"},
        {FormatNumber(1e7f, ""), "1E+07"},
        {FormatNumber(12345678.0f, ""), "1.234568E+07"},
        {FormatNumber(0.0001f, ""), "0.0001"},
        {FormatNumber(0.00001f, ""), "1E-05"},
        {FormatNumber(0.1 + 0.2, ""), "0.3"},
        {FormatNumber(1.0 / 3.0, ""), "0.333333333333333"},
        {FormatNumber(123456789012345.0, ""), "123456789012345"},
        {FormatNumber(1e15, ""), "1E+15"},
        {FormatNumber(D("1.50"), ""), "1.50"},
        {FormatNumber(D("-0.5"), ""), "-0.5"},
        {FormatNumber(-42, ""), "-42"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(StringFormat, FillsPlaceholdersByIndex) {
    EXPECT_EQ(StringFormat("{0} 階層{1}/{2}", "草原", 3, 10), "草原 階層3/10");
    EXPECT_EQ(StringFormat("{1}{0}{1}", std::string("a"), std::string_view("b")), "bab");
    EXPECT_EQ(StringFormat("{0:0.00}%", 0.125f), "0.13%");
    EXPECT_EQ(StringFormat("{0} {1:0.0}秒", "攻撃間隔", D("1.25")), "攻撃間隔 1.3秒");
    EXPECT_EQ(StringFormat("{0} {1:+0.#;-0.#;0}%", "力", D("-0.25")), "力 -0.3%");
    EXPECT_EQ(StringFormat("{0:P0}", D("1.5")), "150%");
    EXPECT_EQ(StringFormat("{0}%", 15.5f), "15.5%");
    EXPECT_EQ(StringFormat("yyyy-MM-dd {0:00}:00:00", 8), "yyyy-MM-dd 08:00:00");
    EXPECT_EQ(StringFormat("{0}", true), "True");
    EXPECT_EQ(StringFormat("{0}", 'x'), "x");
    EXPECT_EQ(StringFormat("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(StringFormat("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(StringFormat("no placeholders"), "no placeholders");
}

TEST(StringFormat, BracesEscapeAndBadPlaceholdersStayLiteral) {
    // Only one argument is passed, so {1} is out of range and stays as written. In {{0} the
    // doubled brace gives one literal brace and the rest is plain text. In { {0} the first brace
    // is literal too, but scanning goes on and the later placeholder is filled.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{{0}} is {0}", "{0} is 7"},
        {"}}{{", "}{"},
        {"{1}", "{1}"},
        {"{x}", "{x}"},
        {"{}", "{}"},
        {"{0", "{0"},
        {"{-1}", "{-1}"},
        {"{0,5}", "{0,5}"},
        {"{0:X}", "{0:X}"},
        {"a}b", "a}b"},
        {"{{0}", "{0}"},
        {"{ {0}", "{ 7"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(StringFormat(format, 7), expected) << format;
    }
}
