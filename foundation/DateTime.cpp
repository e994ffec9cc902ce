#include "foundation/DateTime.h"

std::optional<DateTime> DateTime::TryParse(std::string_view) { return std::nullopt; }
DateTime DateTime::Parse(std::string_view) { return {}; }
DateTime DateTime::FromParts(int, int, int, int, int, int, int) { return {}; }
DateTime DateTime::FromLocalMs(int64_t ms) { return DateTime(ms); }
DateTime DateTime::Now() { return {}; }
std::string DateTime::ToString(std::string_view) const { return {}; }
DateTime DateTime::AddMilliseconds(int64_t) const { return *this; }
DateTime DateTime::AddSeconds(double) const { return *this; }
DateTime DateTime::AddMinutes(double) const { return *this; }
DateTime DateTime::AddHours(double) const { return *this; }
DateTime DateTime::AddDays(double) const { return *this; }
double DateTime::TotalSecondsBetween(const DateTime& from, const DateTime& to) noexcept
{
    return static_cast<double>(to.mMs - from.mMs) / 1000.0;
}
int DateTime::Year() const noexcept { return 1; }
int DateTime::Month() const noexcept { return 1; }
int DateTime::Day() const noexcept { return 1; }
int DateTime::Hour() const noexcept { return 0; }
int DateTime::Minute() const noexcept { return 0; }
int DateTime::Second() const noexcept { return 0; }
int DateTime::Millisecond() const noexcept { return 0; }
