#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A naive local date and time with millisecond precision, years 1 to 9999; no time zone.
// The default value is MinValue (0001-01-01 00:00:00.000).
class DateTime {
public:
    constexpr DateTime() noexcept = default;

    // Accepts "yyyy-MM-dd HH:mm:ss" with "-" or "/" between the date parts, " " or "T" before the
    // time, one- or two-digit fields after the year, optional seconds and an optional fraction
    // (".fff", more digits are cut to milliseconds); a date alone means midnight. Surrounding
    // blanks are allowed; a zone suffix is not, since there is no zone to convert from.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Throws engine::ArgumentError when the text does not parse.
    static DateTime Parse(std::string_view text);

    // Out-of-range fields or results throw engine::ArgumentError.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // Milliseconds since 1970-01-01 00:00:00 local time.
    static DateTime FromLocalMs(int64_t ms);
    int64_t ToLocalMs() const noexcept { return mMs; }

    static DateTime Now();

    // Pattern letters: yyyy (yy, y) year, MM (M) month, dd (d) day, HH (H) hour 0-23, mm (m)
    // minute, ss (s) second, f to fffffff fraction digits; text in quotes or after a backslash,
    // and every other character, is copied as it is.
    std::string ToString(std::string_view pattern) const;

    // Added amounts round to the nearest millisecond; a result outside the years 1 to 9999 throws
    // engine::ArgumentError.
    DateTime AddMilliseconds(int64_t ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Signed seconds from `from` to `to`, positive when `to` is later.
    static double TotalSecondsBetween(const DateTime& from, const DateTime& to) noexcept;

    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept;
    int Minute() const noexcept;
    int Second() const noexcept;
    int Millisecond() const noexcept;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) noexcept = default;
    friend constexpr bool operator==(const DateTime&, const DateTime&) noexcept = default;

    static const DateTime MinValue;
    static const DateTime MaxValue;

private:
    static constexpr int64_t MIN_MS = -62135596800000; // 0001-01-01 00:00:00.000
    static constexpr int64_t MAX_MS = 253402300799999; // 9999-12-31 23:59:59.999

    explicit constexpr DateTime(int64_t ms) noexcept : mMs(ms) {}

    int64_t mMs = MIN_MS;
};

inline constexpr DateTime DateTime::MinValue = DateTime(DateTime::MIN_MS);
inline constexpr DateTime DateTime::MaxValue = DateTime(DateTime::MAX_MS);
