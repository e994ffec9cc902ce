/*
 * Pins down how the DbColumn readers turn a stored value into a C++ value. The tests put a value
 * in a one-column row, call a reader and compare either the result or the reason carried by
 * DbValueError. A null or absent value gives the caller's default, while a value of the wrong
 * type, form or size throws.
 */
#include "data/sqlite/DbColumn.h"

#include "data/sqlite/DbValueError.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

DataRow RowWith(DbValue value) {
    DataRow row;
    row.Set("c", std::move(value));
    return row;
}

using Reason = DbValueError::Reason;

// Turns a throw into a value that can be compared; an empty result means no DbValueError. Other
// exception types pass through and fail the test.
template <class F>
std::optional<Reason> FailureOf(F&& f) {
    try {
        f();
    } catch (const DbValueError& e) {
        return e.GetReason();
    }
    return std::nullopt;
}

TEST(DbColumnTest, IntReaderNarrowsOnlyValuesThatFit) {
    struct Case {
        DbValue value;
        int expected;
        std::optional<Reason> failure;
    };
    // 2147483648 and -2147483649 lie one step outside the int range and overflow. The text 7 and
    // the real number 1.0 are refused although both could be converted without loss. The null
    // yields the default 42.
    const Case cases[] = {
        {int64_t{7}, 7, {}},
        {int64_t{std::numeric_limits<int>::max()}, std::numeric_limits<int>::max(), {}},
        {int64_t{std::numeric_limits<int>::min()}, std::numeric_limits<int>::min(), {}},
        {DbValue(), 42, {}},
        {int64_t{2147483648}, 0, Reason::Overflow},
        {int64_t{-2147483649}, 0, Reason::Overflow},
        {std::string("7"), 0, Reason::InvalidCast},
        {1.0, 0, Reason::InvalidCast},
    };
    for (const Case& c : cases) {
        DataRow row = RowWith(c.value);
        int got = 0;
        EXPECT_EQ(FailureOf([&] { got = DbColumn::GetIntValue(row, "c", 42); }), c.failure);
        // After a throw, got still holds its initial 0, so there is no result to compare.
        if (!c.failure) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(DbColumnTest, MissingRowColumnOrNullGiveTheDefault) {
    DataRow row = RowWith(DbValue());
    // A null pointer counts as a missing row and gives the default, just like an unknown column or
    // a stored null.
    EXPECT_EQ(DbColumn::GetIntValue(nullptr, "c", 5), 5);
    EXPECT_EQ(DbColumn::GetIntValue(row, "other"), 0);
    EXPECT_TRUE(DbColumn::GetBoolValue(row, "c", true));
    EXPECT_FALSE(DbColumn::GetBoolValue(nullptr, "c"));
    EXPECT_EQ(DbColumn::GetStringValue(row, "c", "d"), "d");
    EXPECT_EQ(DbColumn::GetStringValue(nullptr, "c"), "");
    EXPECT_EQ(DbColumn::GetLongValue(row, "c", -3), -3);
    EXPECT_EQ(DbColumn::GetInt64Value(row, "other", 9), 9);
}

TEST(DbColumnTest, FlagIsTrueOnlyForExactlyOne) {
    EXPECT_TRUE(DbColumn::GetBoolValue(RowWith(int64_t{1}), "c"));
    // With true as the default, a false result shows that a stored 0, 2 or -1 is judged itself and
    // not replaced by the default.
    EXPECT_FALSE(DbColumn::GetBoolValue(RowWith(int64_t{0}), "c", true));
    EXPECT_FALSE(DbColumn::GetBoolValue(RowWith(int64_t{2}), "c", true));
    EXPECT_FALSE(DbColumn::GetBoolValue(RowWith(int64_t{-1}), "c", true));
    EXPECT_EQ(FailureOf([] { DbColumn::GetBoolValue(RowWith(std::string("1")), "c"); }), Reason::InvalidCast);
}

TEST(DbColumnTest, TextReaderAcceptsOnlyText) {
    EXPECT_EQ(DbColumn::GetStringValue(RowWith(std::string("0123")), "c"), "0123");
    EXPECT_EQ(FailureOf([] { DbColumn::GetStringValue(RowWith(int64_t{123}), "c"); }), Reason::InvalidCast);
}

TEST(DbColumnTest, LongReaderParsesDecimalText) {
    struct Case {
        DbValue value;
        int64_t expected;
        std::optional<Reason> failure;
    };
    // Empty text gives the default 11, but a single space is a format error. Twenty nines exceed
    // even the unsigned 64-bit range and must still be reported as overflow. A native integer is
    // refused because this reader expects text.
    const Case cases[] = {
        {std::string("9223372036854775807"), std::numeric_limits<int64_t>::max(), {}},
        {std::string("-9223372036854775808"), std::numeric_limits<int64_t>::min(), {}},
        {std::string(""), 11, {}},
        {std::string("  +42\t"), 42, {}},
        {std::string("-0"), 0, {}},
        {std::string("9223372036854775808"), 0, Reason::Overflow},
        {std::string("-9223372036854775809"), 0, Reason::Overflow},
        {std::string("99999999999999999999"), 0, Reason::Overflow},
        {std::string("12a"), 0, Reason::Format},
        {std::string(" "), 0, Reason::Format},
        {std::string("+-1"), 0, Reason::Format},
        {std::string("1 2"), 0, Reason::Format},
        {std::string("1.5"), 0, Reason::Format},
        {int64_t{42}, 0, Reason::InvalidCast},
    };
    for (const Case& c : cases) {
        DataRow row = RowWith(c.value);
        int64_t got = 0;
        EXPECT_EQ(FailureOf([&] { got = DbColumn::GetLongValue(row, "c", 11); }), c.failure);
        if (!c.failure) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(DbColumnTest, Int64ReaderKeepsSumsPastThirtyTwoBits) {
    // 5000000000 needs more than 32 bits. Unlike GetLongValue, this reader takes a native integer
    // and refuses text, so the two cannot be swapped.
    EXPECT_EQ(DbColumn::GetInt64Value(RowWith(int64_t{5000000000}), "c"), 5000000000);
    EXPECT_EQ(FailureOf([] { DbColumn::GetInt64Value(RowWith(std::string("5")), "c"); }),
              Reason::InvalidCast);
}

} // namespace
