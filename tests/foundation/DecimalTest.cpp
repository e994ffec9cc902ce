/*
 * Fixes the exact behaviour of a decimal number held as a 96-bit integer with a sign and a scale
 * of 0 to 28 decimal places. Operands are mostly parsed from text and results compared as text,
 * because the scale is part of what is tested while equality ignores it. Arithmetic keeps results
 * exact while they fit, then gives up decimal places with ties going to the even digit, and throws
 * once even the whole part does not fit. Further tests cover rounding, conversion to and from
 * integers and binary floating point, comparison and parsing.
 */
#include "foundation/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Keeps trailing zeros from the text, so D("1.50") has scale 2. Malformed or oversized text throws
// instead of giving a default.
Decimal D(std::string_view text) { return Decimal::Parse(text); }

struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

// Compares printed text rather than values: 2.5 and 2.50 are equal as Decimals, so a value
// comparison would miss a wrong scale.
void ExpectAll(const std::vector<BinaryCase>& cases, Decimal (*op)(const Decimal&, const Decimal&),
               const char* name) {
    for (const auto& c : cases) {
        EXPECT_EQ(op(D(c.a), D(c.b)).ToString(), c.expected) << c.a << " " << name << " " << c.b;
    }
}

// Named wrappers give the four operators one function pointer type, which lets ExpectAll take them
// as an argument.
Decimal Add(const Decimal& a, const Decimal& b) { return a + b; }
Decimal Sub(const Decimal& a, const Decimal& b) { return a - b; }
Decimal Mul(const Decimal& a, const Decimal& b) { return a * b; }
Decimal Div(const Decimal& a, const Decimal& b) { return a / b; }

} // namespace

TEST(Decimal, SumsAreExactAtTheLargerScale) {
    // The result takes the larger of the two scales even when the last digits are zero: 1.50 + 1
    // is 2.50, and -0.5 + 0.5 is 0.0 with no minus sign.
    ExpectAll(
        {
            {"1.5", "2.25", "3.75"},
            {"1.50", "1", "2.50"},
            {"0.1", "0.2", "0.3"},
            {"-0.5", "0.5", "0.0"},
            {"-1.25", "-0.75", "-2.00"},
            {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
            {"123456789012345678", "0.0000000001", "123456789012345678.0000000001"},
        },
        Add, "+");
    ExpectAll(
        {
            {"1", "0.01", "0.99"},
            {"2.5", "3", "-0.5"},
            {"-2.5", "-3", "0.5"},
            {"1", "0.0000000000000000000000000001", "0.9999999999999999999999999999"},
        },
        Sub, "-");
}

TEST(Decimal, SumsThatDoNotFitRoundHalfToEvenAtTheLargestFittingScale) {
    // With 27 places left, an addend of 5 units in the 28th place is a tie and goes to the even 0,
    // 15 units are 1.5 and go to 2, and 6 units go up to 1. The last two rows have no places to
    // spare, so the sum is rounded to a whole number: 0.5 on top of an even integer leaves it
    // unchanged.
    ExpectAll(
        {
            // 10 followed by 28 places needs 97 bits, so one place goes.
            {"10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
            {"10", "0.0000000000000000000000000005", "10.000000000000000000000000000"},
            {"10", "0.0000000000000000000000000015", "10.000000000000000000000000002"},
            {"10", "0.0000000000000000000000000006", "10.000000000000000000000000001"},
            {"79228162514264337593543950335", "0.4", "79228162514264337593543950335"},
            {"79228162514264337593543950334", "0.5", "79228162514264337593543950334"},
        },
        Add, "+");
}

TEST(Decimal, ProductsAddScalesAndRoundOnlyWhenNeeded) {
    // Scales add up, so 0.05 times 1.2 is 0.060, not 0.06. Past 28 places the product is rounded:
    // 25 units of the last place times 0.1 is 2.5 and gives 2, while 35 units give 4. Half of the
    // largest value ends in 167.5 and goes to the even 168.
    ExpectAll(
        {
            {"1.5", "1.5", "2.25"},
            {"1.10", "2", "2.20"},
            {"0.05", "1.2", "0.060"},
            {"-2", "0.5", "-1.0"},
            {"0", "-1.5", "0.0"},
            {"5", "1.1", "5.5"},
            {"5.5", "1.333", "7.3315"},
            {"7.3315", "1.05", "7.698075"},
            {"0.1234567890123456789012345678", "0.1", "0.0123456789012345678901234568"},
            {"0.0000000000000000000000000025", "0.1", "0.0000000000000000000000000002"},
            {"0.0000000000000000000000000035", "0.1", "0.0000000000000000000000000004"},
            {"0.0000000000000000000000000001", "0.0000000000000000000000000001",
             "0.0000000000000000000000000000"},
            {"79228162514264337593543950335", "0.5", "39614081257132168796771975168"},
            {"79228162514264337593543950335", "1", "79228162514264337593543950335"},
            {"4294967296", "4294967296", "18446744073709551616"},
            {"18446744073709551616", "4294967295", "79228162495817593519834398720"},
            {"1.2345678901234567890123456789", "1.2345678901234567890123456789",
             "1.5241578753238836750495351563"},
        },
        Mul, "*");
}

TEST(Decimal, QuotientsTakeTheSmallestExactScaleOrAsManyPlacesAsFit) {
    // The search starts at the dividend's scale minus the divisor's, but not below zero, and adds
    // places only until the quotient is exact. So 1.000 / 4 starts at three places and stays
    // 0.250, while 1 / 4 starts at none and stops at 0.25. Quotients that never end take as many
    // places as fit: 100 / 3 gets 27 because a 28th would exceed 96 bits, while 1 / 0.3 still has
    // room for 28.
    ExpectAll(
        {
            {"150", "100", "1.5"},
            {"500", "100", "5"},
            {"1", "4", "0.25"},
            {"1.00", "4", "0.25"},
            {"1.000", "4", "0.250"},
            {"10", "2.0", "5"},
            {"3.0", "1.5", "2"},
            {"5", "0.5", "10"},
            {"-7", "2", "-3.5"},
            {"7", "-0.25", "-28"},
            {"0.00", "3", "0.00"},
            {"1", "3", "0.3333333333333333333333333333"},
            {"2", "3", "0.6666666666666666666666666667"},
            {"100", "3", "33.333333333333333333333333333"},
            {"1", "0.3", "3.3333333333333333333333333333"},
            {"1", "7", "0.1428571428571428571428571429"},
            {"79228162514264337593543950335", "3", "26409387504754779197847983445"},
            {"79228162514264337593543950335", "79228162514264337593543950335", "1"},
            {"0.0000000000000000000000000001", "2", "0.0000000000000000000000000000"},
            {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
        },
        Div, "/");
}

TEST(Decimal, OutOfRangeResultsAndDivisionByZeroThrow) {
    EXPECT_THROW(Decimal::MaxValue + Decimal(1), DecimalOverflowError);
    // The largest value is odd, so a tie of 0.5 rounds up to an integer that no longer fits.
    // Adding 0.4 would round back down to it and succeed.
    EXPECT_THROW(Decimal::MaxValue + D("0.5"), DecimalOverflowError);
    EXPECT_THROW(Decimal::MinValue - D("0.5"), DecimalOverflowError);
    EXPECT_THROW(Decimal::MaxValue * Decimal(2), DecimalOverflowError);
    EXPECT_THROW(Decimal::MaxValue / D("0.1"), DecimalOverflowError);
    // Exponent notation is a format error, not an overflow, so callers see a different exception
    // type.
    EXPECT_THROW(D("1e0"), engine::ArgumentError);
    EXPECT_THROW(Decimal(1) / Decimal(0), DecimalDivideByZeroError);
    // The divisor is tested by value, not by scale, and a zero dividend does not rescue the
    // division.
    EXPECT_THROW(D("0.0") / D("0.00"), DecimalDivideByZeroError);
    // The range is symmetric, unlike that of two's complement integers, so the largest value can
    // be negated.
    EXPECT_EQ((Decimal::MaxValue * D("-1")).ToString(), "-79228162514264337593543950335");
}

TEST(Decimal, RoundingToIntegers) {
    struct Case {
        const char* value;
        const char* round;
        const char* ceiling;
        const char* floor;
        const char* truncate;
    };
    // Round sends ties to the even neighbour, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Ceiling
    // and Floor move by direction, not by magnitude: -2.4 becomes -2 and -3. A negative value that
    // ends at zero prints without a minus sign. Results carry no decimal places, so 2.00 becomes
    // 2.
    const std::vector<Case> cases = {
        {"0.5", "0", "1", "0", "0"},
        {"1.5", "2", "2", "1", "1"},
        {"2.5", "2", "3", "2", "2"},
        {"-0.5", "0", "0", "-1", "0"},
        {"-1.5", "-2", "-1", "-2", "-1"},
        {"-2.5", "-2", "-2", "-3", "-2"},
        {"-2.4", "-2", "-2", "-3", "-2"},
        {"-2.9", "-3", "-2", "-3", "-2"},
        {"2.49", "2", "3", "2", "2"},
        {"2.51", "3", "3", "2", "2"},
        {"2.00", "2", "2", "2", "2"},
        {"7", "7", "7", "7", "7"},
        {"0.0000000000000000000000000001", "0", "1", "0", "0"},
        {"1844674407.3709551615", "1844674407", "1844674408", "1844674407", "1844674407"},
        {"-1844674407.3709551615", "-1844674407", "-1844674407", "-1844674408", "-1844674407"},
        {"-0.0000000000000000009", "0", "0", "-1", "0"},
        {"7922816251426433759354395033.5", "7922816251426433759354395034", "7922816251426433759354395034",
         "7922816251426433759354395033", "7922816251426433759354395033"},
    };
    for (const auto& c : cases) {
        const Decimal v = D(c.value);
        EXPECT_EQ(Decimal::Round(v).ToString(), c.round) << c.value;
        EXPECT_EQ(Decimal::Ceiling(v).ToString(), c.ceiling) << c.value;
        EXPECT_EQ(Decimal::Floor(v).ToString(), c.floor) << c.value;
        EXPECT_EQ(Decimal::Truncate(v).ToString(), c.truncate) << c.value;
    }
}

TEST(Decimal, RoundingToPlaces) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
    // For two places 1.235 is a tie between 123 and 124 hundredths and goes to the even 124, and
    // 1.245 goes to 124 as well unless the mode is AwayFromZero. Asking for more places than the
    // value has leaves it alone: 1.5 at three places is not padded to 1.500.
    const std::vector<Case> cases = {
        {"1.2345", 2, MidpointRounding::ToEven, "1.23"},
        {"1.235", 2, MidpointRounding::ToEven, "1.24"},
        {"1.245", 2, MidpointRounding::ToEven, "1.24"},
        {"1.245", 2, MidpointRounding::AwayFromZero, "1.25"},
        {"-1.255", 2, MidpointRounding::AwayFromZero, "-1.26"},
        {"-0.004", 2, MidpointRounding::AwayFromZero, "0.00"},
        {"1.5", 3, MidpointRounding::ToEven, "1.5"},
        {"0.125", 0, MidpointRounding::AwayFromZero, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected) << c.value;
    }
    // Without a mode, ties go to even: 234.5 hundredths become 234.
    EXPECT_EQ(Decimal::Round(D("2.345"), 2).ToString(), "2.34");
    // The number of places must lie between 0 and 28, the scales a Decimal can hold, even if the
    // value would not need rounding.
    EXPECT_THROW(Decimal::Round(D("1"), 29), engine::ArgumentError);
    EXPECT_THROW(Decimal::Round(D("1"), -1), engine::ArgumentError);
}

TEST(Decimal, ConversionToIntegersTruncatesAndChecksRange) {
    EXPECT_EQ(D("-2.9").ToInt32(), -2);
    EXPECT_EQ(D("2.9").ToInt32(), 2);
    // The fraction is cut before the range check, so a value just above the integer limit is
    // accepted as long as its whole part fits.
    EXPECT_EQ(D("2147483647.9").ToInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.9").ToInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(D("2147483648").ToInt32(), DecimalOverflowError);
    EXPECT_THROW(D("-2147483649").ToInt32(), DecimalOverflowError);
    EXPECT_EQ(D("9223372036854775807.5").ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(D("9223372036854775808").ToInt64(), DecimalOverflowError);
    EXPECT_THROW(Decimal::MaxValue.ToInt64(), DecimalOverflowError);
}

TEST(Decimal, IntegersConvertExactly) {
    EXPECT_EQ(Decimal(0).ToString(), "0");
    EXPECT_EQ(Decimal(-42).ToString(), "-42");
    EXPECT_EQ(Decimal(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
    // The smallest int64_t has no positive counterpart in its own type, so its magnitude has to be
    // formed in unsigned arithmetic. Negating it as a signed number would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToInt64(), std::numeric_limits<int64_t>::min());
}

TEST(Decimal, FloatsEnterAtSevenSignificantDigits) {
    // A computed sum may differ from the literal 1.15f in its last bit. Both have to enter as
    // 1.15, which seven significant digits achieve.
    const float sum = 0.15f + 1.0f;
    // Digits beyond the seventh are rounded away even in whole numbers: 16777216 becomes 16777220.
    // Trailing zeros are not kept, so 100.0f prints as 100, and values too small for 28 places
    // become a plain 0.
    const std::vector<std::pair<float, const char*>> cases = {
        {1.15f, "1.15"},
        {sum, "1.15"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {16777216.0f, "16777220"},
        {1234567.5f, "1234568"},
        {1e-10f, "0.0000000001"},
        {1e-30f, "0"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {70.3f, "70.3"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Decimal::FromFloat(value).ToString(), expected) << value;
    }
    EXPECT_THROW(Decimal::FromFloat(3.4e38f), DecimalOverflowError);
    // NaN and infinity have no decimal form and are reported with the same exception as a float
    // that is too large.
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), DecimalOverflowError);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), DecimalOverflowError);
}

TEST(Decimal, DoublesEnterAtFifteenSignificantDigits) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 enters as 0.3. The cost is precision in long
    // integers: the 18-digit case keeps 123456789012346 and fills up with zeros. The 28-place
    // limit applies on top, which is why 1e-29 becomes 0.
    const std::vector<std::pair<double, const char*>> cases = {
        {std::pow(1.2, 4), "2.0736"},
        {1.2 * 1.2 * 1.2, "1.728"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {-1e-5, "-0.00001"},
        {1e-29, "0"},
        {0.00000000000000000000000000015, "0.0000000000000000000000000002"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Decimal::FromDouble(value).ToString(), expected) << value;
    }
    EXPECT_THROW(Decimal::FromDouble(1e29), DecimalOverflowError);
}

TEST(Decimal, ConversionToFloatingPointIsNearest) {
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(D("1.15").ToFloat(), 1.15f);
    EXPECT_EQ(D("-2.5").ToFloat(), -2.5f);
    // 16777217 is 2^24 + 1, which a float cannot hold. It lies halfway between two floats, and the
    // one with the even significand wins.
    EXPECT_EQ(D("16777217").ToFloat(), 16777216.0f);
    EXPECT_EQ(D("0.3333333333333333333333333333").ToFloat(), 1.0f / 3.0f);
    EXPECT_EQ(Decimal::MaxValue.ToFloat(), 7.9228163e28f);
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("2.0736").ToDouble(), 2.0736);
    EXPECT_EQ(D("0.3333333333333333333333333333").ToDouble(), 1.0 / 3.0);
    EXPECT_EQ(D("-123456789.123456789").ToDouble(), -123456789.123456789);
}

TEST(Decimal, ComparisonIgnoresTrailingZeros) {
    // Operands are compared by value whatever their scale, and a negative zero equals zero. Code
    // that needs to tell 1.50 from 1.5 must look at Scale or ToString.
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_EQ(D("0.00"), Decimal(0));
    EXPECT_EQ(D("-0.0"), Decimal(0));
    EXPECT_LT(D("1.5"), D("1.51"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_LT(D("-0.0000000000000000000000000001"), Decimal(0));
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    // These neighbours differ by one unit in the 29th digit, so comparing through double would
    // call them equal.
    EXPECT_GT(Decimal::MaxValue, D("79228162514264337593543950334"));
    EXPECT_LT(Decimal::MinValue, Decimal(std::numeric_limits<int64_t>::min()));
    EXPECT_GT(D("7.9228162514264337593543950335"), D("7.9"));
    EXPECT_NE(D("1.0000000000000000000000000001"), Decimal(1));
}

TEST(Decimal, TextKeepsTheScale) {
    // Text longer than 28 places is rounded with ties to even: a remainder of exactly 5 leaves
    // ...678 as it is but lifts ...677 to ...678. A nonzero digit further on, as in ...67850001,
    // means it is no longer a tie and the result is ...679, so the parser cannot stop reading at
    // the 29th place.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1.50", "1.50"},
        {"-0.5", "-0.5"},
        {"-.5", "-0.5"},
        {" +3.0 ", "3.0"},
        {"5.", "5"},
        {"007", "7"},
        {"0.000", "0.000"},
        {"-0.00", "0.00"},
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456775", "0.1234567890123456789012345678"},
        {"0.123456789012345678901234567850001", "0.1234567890123456789012345679"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = Decimal::TryParse(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(value->ToString(), expected) << text;
    }
    EXPECT_EQ(D("1.50").Scale(), 2);
    // TryParse answers both malformed and oversized text with an empty result. Parse tells them
    // apart, as the two throws below show.
    for (const char* bad :
         {"", " ", "-", ".", "1.2.3", "1e3", "abc", "1 2", "--1", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(D("79228162514264337593543950336"), DecimalOverflowError);
    EXPECT_THROW(D("x"), engine::ArgumentError);
}

TEST(Decimal, CompoundAssignmentAndNegation) {
    // The steps give 10.5, 21.0, 20.0 and 5.0. The scale of one place from the first addition
    // survives to the end, since the division starts from the dividend's scale.
    Decimal v = 10;
    v += D("0.5");
    v *= 2;
    v -= 1;
    v /= 4;
    EXPECT_EQ(v.ToString(), "5.0");
    EXPECT_EQ((-D("1.5")).ToString(), "-1.5");
    EXPECT_EQ((-Decimal(0)).ToString(), "0");
    EXPECT_TRUE(Decimal::Abs(D("-3.25")) == D("3.25"));
}
