/*
 * Pins down a calendar value with millisecond resolution, from 0001-01-01 up to the last
 * millisecond of 9999. Text goes in through Parse or TryParse, comes out through ToString with a
 * pattern, and the value also converts to and from a signed count of local milliseconds since
 * 1970-01-01. Arithmetic returns new values and throws when a result would leave the range. The
 * last test replaces the device clock, so it has to hand the system clock back.
 */
#include "foundation/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/platform/DeviceClock.h"

namespace {

// Builds expected values from numbers, so that a parser error cannot hide by appearing on both
// sides of a comparison. Omitted parts mean midnight.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second, ms);
}

} // namespace

TEST(DateTime, ParsesTheGameAndServerForms) {
    // Fraction digits are read by place value, so .1 is 100 ms, and digits past the third are cut
    // rather than rounded: .1239999 gives 123 ms. Month, day and hour may have one digit, seconds
    // may be missing, and outer spaces are ignored.
    const std::vector<std::pair<const char*, DateTime>> cases = {
        {"2026-03-04 05:06:07", At(2026, 3, 4, 5, 6, 7)},
        {"2026/03/04 05:06:07", At(2026, 3, 4, 5, 6, 7)},
        {"2026-03-04T05:06:07", At(2026, 3, 4, 5, 6, 7)},
        {"2026-03-04 05:06:07.089", At(2026, 3, 4, 5, 6, 7, 89)},
        {"2026-03-04T05:06:07.1", At(2026, 3, 4, 5, 6, 7, 100)},
        {"2026-03-04 05:06:07.1239999", At(2026, 3, 4, 5, 6, 7, 123)},
        {"2026/3/4 5:06", At(2026, 3, 4, 5, 6, 0)},
        {"2026-03-04", At(2026, 3, 4)},
        {"  2024-02-29 23:59:59  ", At(2024, 2, 29, 23, 59, 59)},
        {"0001-01-01 00:00:00", DateTime::MinValue},
        {"9999-12-31 23:59:59.999", DateTime::MaxValue},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = DateTime::TryParse(text);
        // Stops the test on an empty result, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
}

TEST(DateTime, RejectsMalformedOrImpossibleTexts) {
    // Both separators in a date must match, the year needs four digits, and a time needs at least
    // hours and minutes. Zone suffixes are refused rather than dropped, which would silently shift
    // the moment meant.
    for (const char* text :
         {"", "2026", "2026-03", "2026-13-01 00:00:00", "2025-02-29 00:00:00", "2026-04-31 00:00:00",
          "2026-03-04 24:00:00", "2026-03-04 12:60:00", "2026-03-04 12:00:60", "2026-03-04T",
          "2026-03-0412:00:00", "2026-03/04 12:00:00", "2026-03-04 12:00:00Z", "2026-03-04 12:00:00+09:00",
          "2026-03-04 12", "26-03-04", "2026-03-04 12:00:00.", "0000-12-31 00:00:00", "x2026-03-04"}) {
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << text;
    }
    EXPECT_THROW(DateTime::Parse("tomorrow"), engine::ArgumentError);
    EXPECT_THROW(At(2026, 2, 30), engine::ArgumentError);
}

TEST(DateTime, FormatsThePatternsTheGameWrites) {
    const DateTime value = At(2026, 1, 9, 8, 5, 3, 7);
    // Digits in a pattern are copied as they stand, which is how 16:00:00 replaces the real time.
    // Quotes and a backslash keep letters literal. With 7 ms, the fraction is 0070000 at seven
    // places, and shorter forms cut it, so ff gives 00.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"yyyy-MM-dd HH:mm:ss", "2026-01-09 08:05:03"},
        {"yyyyMMdd", "20260109"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2026-01-09 08:05:03.007"},
        {"MM月dd日 HH時mm分", "01月09日 08時05分"},
        {"yyyyMMdd-HHmmssfff", "20260109-080503007"},
        {"yyyy-MM-dd HH:00:00", "2026-01-09 08:00:00"},
        {"yyyy-MM-dd 16:00:00", "2026-01-09 16:00:00"},
        {"M/d H:m:s", "1/9 8:5:3"},
        {"yy ff f fffffff", "26 00 0 0070000"},
        {"'yyyy' \\H", "yyyy H"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(value.ToString(pattern), expected) << pattern;
    }
    EXPECT_EQ(DateTime().ToString("yyyy-MM-dd HH:mm:ss.fff"), "0001-01-01 00:00:00.000");
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

TEST(DateTime, TextRoundTripsAcrossTheCalendar) {
    // The dates cover both sides of 1970 and the century rule: 2000 and 400 are leap years, 1900
    // and 2100 are not.
    for (const char* text :
         {"1969-12-31 23:59:59.999", "1970-01-01 00:00:00.000", "1900-02-28 12:00:00.000",
          "2000-02-29 00:00:00.001", "2100-03-01 06:30:00.500", "0400-02-29 00:00:00.000"}) {
        EXPECT_EQ(DateTime::Parse(text).ToString("yyyy-MM-dd HH:mm:ss.fff"), text);
    }
    EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:01").ToLocalMs(), 1000);
    EXPECT_EQ(DateTime::Parse("1969-12-31 23:59:59").ToLocalMs(), -1000);
    EXPECT_EQ(DateTime::FromLocalMs(86400000).ToString("yyyy-MM-dd"), "1970-01-02");
}

TEST(DateTime, ArithmeticCrossesDaysMonthsAndYears) {
    const DateTime start = At(2026, 12, 31, 23, 59, 30);
    EXPECT_EQ(start.AddSeconds(30), At(2027, 1, 1));
    EXPECT_EQ(start.AddSeconds(-90), At(2026, 12, 31, 23, 58, 0));
    // 0.0015 s is 1.5 ms and is rounded, not cut, to 2 ms. The negative case mirrors it: 30.000 s
    // minus 2 ms is 29.998 s.
    EXPECT_EQ(start.AddSeconds(0.0015), At(2026, 12, 31, 23, 59, 30, 2));
    EXPECT_EQ(start.AddSeconds(-0.0015), At(2026, 12, 31, 23, 59, 29, 998));
    EXPECT_EQ(start.AddMinutes(1.5), At(2027, 1, 1, 0, 1, 0));
    EXPECT_EQ(At(2026, 3, 4, 16).AddHours(12), At(2026, 3, 5, 4));
    EXPECT_EQ(At(2024, 2, 28).AddDays(1), At(2024, 2, 29));
    EXPECT_EQ(At(2026, 2, 27, 10).AddDays(3), At(2026, 3, 2, 10));
    EXPECT_EQ(At(2026, 1, 1).AddDays(0.5), At(2026, 1, 1, 12));
    EXPECT_THROW(DateTime::MaxValue.AddMilliseconds(1), engine::ArgumentError);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), engine::ArgumentError);
    // A count this large cannot fit any 64-bit integer, so it has to be refused before a
    // conversion could turn it into a plausible date.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), engine::ArgumentError);
}

TEST(DateTime, DifferencesAreSignedAndFractional) {
    const DateTime earlier = DateTime::Parse("2026-05-01 10:00:00");
    const DateTime later = DateTime::Parse("2026-05-01 10:10:30.250");
    // The result is the second argument minus the first: 10 minutes and 30.25 seconds give 630.25.
    EXPECT_DOUBLE_EQ(DateTime::TotalSecondsBetween(earlier, later), 630.25);
    EXPECT_DOUBLE_EQ(DateTime::TotalSecondsBetween(later, earlier), -630.25);
    EXPECT_DOUBLE_EQ(DateTime::TotalSecondsBetween(earlier, earlier), 0.0);
    EXPECT_LT(earlier, later);
    EXPECT_GT(later, earlier);
    EXPECT_EQ(DateTime(), DateTime::MinValue);
    EXPECT_LT(DateTime(), earlier);
}

TEST(DateTime, FieldsReadBackFromTheValue) {
    // A moment before 1970 has a negative millisecond count, yet its time fields must still come
    // out positive. Plain truncating division and remainder would give negative parts.
    const DateTime value = DateTime::Parse("1969-07-20 20:17:40.123");
    EXPECT_EQ(value.Year(), 1969);
    EXPECT_EQ(value.Month(), 7);
    EXPECT_EQ(value.Day(), 20);
    EXPECT_EQ(value.Hour(), 20);
    EXPECT_EQ(value.Minute(), 17);
    EXPECT_EQ(value.Second(), 40);
    EXPECT_EQ(value.Millisecond(), 123);
}

TEST(DateTime, NowReadsTheDeviceLocalClock) {
    const DateTime fixed = DateTime::Parse("2026-08-15 12:34:56.789");
    // The value passed in is already local time, so the nine-hour offset must not be added a
    // second time when Now reads it.
    engine::DeviceClock::SetFixed(fixed.ToLocalMs(), 9 * 3600 * 1000);
    EXPECT_EQ(DateTime::Now(), fixed);
    engine::DeviceClock::Advance(1500);
    EXPECT_EQ(DateTime::Now(), fixed.AddSeconds(1.5));
    // The clock is set through static calls, so the fixed time would otherwise carry over into
    // later tests in the same process.
    engine::DeviceClock::UseSystem();
}
