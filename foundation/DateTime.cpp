/*
 * Converts between calendar fields, text and a single number, the local milliseconds since
 * 1970-01-01, which is all the state a DateTime holds. Text goes through a forward-only Cursor
 * into separate fields, is checked by ValidParts and becomes that number in FromParts. The getters
 * and ToString go the other way: they split off whole days by floor division, turn these into a
 * civil date and take the clock fields from what is left. The fractional Add methods round to
 * milliseconds and end in AddMilliseconds, which keeps the result between the years 1 and 9999.
 */
#include "foundation/DateTime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameError.h"
#include "engine/platform/DeviceClock.h"

namespace {

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
constexpr int64_t MS_PER_DAY = 24 * MS_PER_HOUR;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Proleptic Gregorian calendar, days counted from 1970-01-01 (H. Hinnant's algorithms).
constexpr int64_t DaysFromCivil(int year, int month, int day) {
    // The year is taken to start in March, so January and February count with the year before.
    // That puts the leap day last, where it cannot shift the months before it.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    // C++ division cuts toward zero; subtracting 399 first makes negative years round down, so
    // year -1 falls in era -1 and yearOfEra stays 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Five months from March on have 153 days, and this line fits the month lengths without a
    // table: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and dayOfEra 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460, the leap day that ends the first
    // four years, gives 1459 / 365 = 3; without the correction it would slip into year 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31
    // gives 157 / 153 = 1, April.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table unchecked.
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Rounds down where plain division rounds toward zero; the divisor must be positive. One
// millisecond before 1970 is -1, which has to fall on day -1 at 23:59:59.999, not on day 0 with a
// negative time.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The order matters: the month is tested before DaysInMonth uses it as an index. Second 60 is
    // refused, so leap seconds have no representation.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

// Reads forward over text it does not own, so the text must outlive it. A failed read may already
// have moved the position; there is no way back, and TryParse gives up at the first failure.
class Cursor {
public:
    explicit Cursor(std::string_view text) : mText(text) {}

    bool AtEnd() const { return mPos >= mText.size(); }
    char Peek() const { return AtEnd() ? '\0' : mText[mPos]; }

    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++mPos;
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && (mText[mPos] == ' ' || mText[mPos] == '\t')) {
            ++mPos;
        }
    }

    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        value = 0;
        int count = 0;
        // Stops at maxDigits and leaves further digits for the next step: a month "123" reads as
        // 12, and the 3 then fails as a separator. The small limits passed in also keep the int
        // from overflowing.
        while (count < maxDigits && !AtEnd() && mText[mPos] >= '0' && mText[mPos] <= '9') {
            value = value * 10 + (mText[mPos] - '0');
            ++mPos;
            ++count;
        }
        return count >= minDigits;
    }

    // A fraction of a second to milliseconds; digits past the third are cut.
    bool Fraction(int& milliseconds) {
        milliseconds = 0;
        int count = 0;
        while (!AtEnd() && mText[mPos] >= '0' && mText[mPos] <= '9') {
            // Later digits are still consumed but not added, so a long fraction cannot overflow
            // the int.
            if (count < 3) {
                milliseconds = milliseconds * 10 + (mText[mPos] - '0');
            }
            ++mPos;
            ++count;
        }
        // Scales short fractions up: ".5" reads as 5 and becomes 500, ".05" reads as 5 and becomes
        // 50.
        for (int i = count; i < 3; ++i) {
            milliseconds *= 10;
        }
        return count > 0;
    }

private:
    std::string_view mText;
    size_t mPos = 0;
};

void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    // Width is a minimum; a longer value is written whole, never cut.
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Cursor cursor(text);
    cursor.SkipBlanks();
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The year needs exactly four digits, so year 5 has to be written "0005".
    if (!cursor.Number(4, 4, year)) {
        return std::nullopt;
    }
    // The first separator also fixes the second: "2024/1/2" passes, "2024-1/2" does not.
    const char separator = cursor.Peek();
    if ((separator != '-' && separator != '/') || !cursor.Take(separator) || !cursor.Number(1, 2, month) ||
        !cursor.Take(separator) || !cursor.Number(1, 2, day)) {
        return std::nullopt;
    }
    const bool isoTime = cursor.Take('T');
    // A "T" makes the time mandatory, while a blank may simply be trailing: "2024-01-02 " is
    // midnight and "2024-01-02T" fails. This must be looked at before SkipBlanks moves past the
    // evidence.
    const bool blank = !isoTime && (cursor.Peek() == ' ' || cursor.Peek() == '\t');
    cursor.SkipBlanks();
    if (isoTime || (blank && !cursor.AtEnd())) {
        if (!cursor.Number(1, 2, hour) || !cursor.Take(':') || !cursor.Number(1, 2, minute)) {
            return std::nullopt;
        }
        if (cursor.Take(':')) {
            if (!cursor.Number(1, 2, second)) {
                return std::nullopt;
            }
            // Once the point is taken, at least one digit must follow, so "12:00:00." is refused.
            if (cursor.Take('.') && !cursor.Fraction(millisecond)) {
                return std::nullopt;
            }
        }
        cursor.SkipBlanks();
    }
    // Anything left over, such as a "Z", rejects the text. Checking the fields here keeps
    // FromParts from throwing, so a date like 2023-02-29 comes back as nullopt.
    if (!cursor.AtEnd() || !ValidParts(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto value = TryParse(text)) {
        return *value;
    }
    throw engine::ArgumentError("not a date and time: \"" + std::string(text) + "\"");
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) {
        throw engine::ArgumentError("date and time out of range: " + std::to_string(year) + "-" +
                                    std::to_string(month) + "-" + std::to_string(day) + " " +
                                    std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                    std::to_string(second) + "." + std::to_string(millisecond));
    }
    // The int64_t constants widen each product, which would not fit an int.
    return DateTime(DaysFromCivil(year, month, day) * MS_PER_DAY + hour * MS_PER_HOUR +
                    minute * MS_PER_MINUTE + second * MS_PER_SECOND + millisecond);
}

DateTime DateTime::FromLocalMs(int64_t ms) {
    // Both limits are themselves valid values.
    if (ms < MIN_MS || ms > MAX_MS) {
        throw engine::ArgumentError("date and time out of range: " + std::to_string(ms) + " ms");
    }
    return DateTime(ms);
}

DateTime DateTime::Now() { return FromLocalMs(engine::DeviceClock::NowLocalMs()); }

std::string DateTime::ToString(std::string_view pattern) const {
    const CivilDate date = CivilFromDays(FloorDiv(mMs, MS_PER_DAY));
    // Floor division keeps this within 0 to 86399999 for dates before 1970 too, so the divisions
    // below need no sign handling.
    const int64_t msOfDay = mMs - FloorDiv(mMs, MS_PER_DAY) * MS_PER_DAY;
    const int64_t hour = msOfDay / MS_PER_HOUR;
    const int64_t minute = msOfDay / MS_PER_MINUTE % 60;
    const int64_t second = msOfDay / MS_PER_SECOND % 60;
    const int64_t millisecond = msOfDay % MS_PER_SECOND;
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        // Measures how often the letter repeats; each case decides how much of the run it uses up.
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        switch (c) {
        case 'y':
            // For 2005, "y" prints 5, "yy" prints 05 and "yyyy" prints 2005. From three letters on
            // the run is just a minimum width, so "yyyyy" prints 02005.
            if (run <= 2) {
                AppendPadded(out, date.year % 100, static_cast<int>(run));
            } else {
                AppendPadded(out, date.year, static_cast<int>(run));
            }
            i += run;
            continue;
        case 'f': {
            // Digits are cut, not rounded: 45 ms becomes "0450000", of which "ff" takes "04". A
            // run longer than seven leaves its rest for the next turn of the loop, which starts
            // the fraction anew.
            const size_t count = std::min<size_t>(run, 7);
            std::string fraction;
            AppendPadded(fraction, millisecond, 3);
            fraction.append(4, '0');
            out.append(fraction, 0, count);
            i += count;
            continue;
        }
        case 'M':
        case 'd':
        case 'H':
        case 'm':
        case 's': {
            const int64_t value = c == 'M'   ? date.month
                                  : c == 'd' ? date.day
                                  : c == 'H' ? hour
                                  : c == 'm' ? minute
                                             : second;
            // One letter prints without padding, two pad to two digits; longer runs repeat.
            const size_t count = std::min<size_t>(run, 2);
            AppendPadded(out, value, static_cast<int>(count));
            // Advancing by the letters used, not the whole run, makes "MMM" in March print "03"
            // and then "3".
            i += count;
            continue;
        }
        case '\'':
        case '"': {
            const size_t close = pattern.find(c, i + 1);
            // Without a closing quote the rest of the pattern is copied. A quote as the very last
            // character copies nothing, since substr accepts a start equal to the size.
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        case '\\':
            // A lone backslash at the end prints nothing.
            if (i + 1 < pattern.size()) {
                out += pattern[i + 1];
            }
            i += 2;
            continue;
        default:
            out += c;
            ++i;
        }
    }
    return out;
}

DateTime DateTime::AddMilliseconds(int64_t ms) const {
    // Compares against the limit minus the amount, because mMs + ms could overflow for a large ms
    // before it could be checked.
    if ((ms > 0 && mMs > MAX_MS - ms) || (ms < 0 && mMs < MIN_MS - ms)) {
        throw engine::ArgumentError("date and time out of range after adding " + std::to_string(ms) + " ms");
    }
    return DateTime(mMs + ms);
}

namespace {

// Rounds to the nearest millisecond, halves away from zero.
int64_t ToMilliseconds(double amount, int64_t unitMs) {
    const double ms = std::round(amount * static_cast<double>(unitMs));
    constexpr double LIMIT = 1e15; // beyond any difference between the years 1 and 9999
    // Written as a negated "<=" so that NaN, for which comparisons are false, is refused too. The
    // check has to come before the cast, which is undefined for a double beyond int64_t.
    if (!(std::fabs(ms) <= LIMIT)) {
        throw engine::ArgumentError("time amount out of range");
    }
    return static_cast<int64_t>(ms);
}

} // namespace

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(ToMilliseconds(seconds, MS_PER_SECOND));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(ToMilliseconds(minutes, MS_PER_MINUTE));
}

DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(ToMilliseconds(hours, MS_PER_HOUR));
}

// A day is a fixed 24 hours, as there is no time zone whose clock changes could matter; 0.5 adds
// 43200000 ms.
DateTime DateTime::AddDays(double days) const { return AddMilliseconds(ToMilliseconds(days, MS_PER_DAY)); }

double DateTime::TotalSecondsBetween(const DateTime& from, const DateTime& to) noexcept {
    // The difference of two values in range is at most about 3.2e14, below 2^53, so it converts to
    // double exactly.
    return static_cast<double>(to.mMs - from.mMs) / 1000.0;
}

// Each getter works its field out again from mMs; nothing is cached.
int DateTime::Year() const noexcept { return CivilFromDays(FloorDiv(mMs, MS_PER_DAY)).year; }

int DateTime::Month() const noexcept { return CivilFromDays(FloorDiv(mMs, MS_PER_DAY)).month; }

int DateTime::Day() const noexcept { return CivilFromDays(FloorDiv(mMs, MS_PER_DAY)).day; }

int DateTime::Hour() const noexcept {
    return static_cast<int>((mMs - FloorDiv(mMs, MS_PER_DAY) * MS_PER_DAY) / MS_PER_HOUR);
}

int DateTime::Minute() const noexcept {
    return static_cast<int>((mMs - FloorDiv(mMs, MS_PER_DAY) * MS_PER_DAY) / MS_PER_MINUTE % 60);
}

int DateTime::Second() const noexcept {
    return static_cast<int>((mMs - FloorDiv(mMs, MS_PER_DAY) * MS_PER_DAY) / MS_PER_SECOND % 60);
}

// Floor division again keeps the field from going negative: -1 ms gives 999.
int DateTime::Millisecond() const noexcept {
    return static_cast<int>((mMs - FloorDiv(mMs, MS_PER_DAY) * MS_PER_DAY) % MS_PER_SECOND);
}
