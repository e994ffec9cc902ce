#include "foundation/Decimal.h"

#include <ostream>


Decimal Decimal::FromFloat(float) { return {}; }
Decimal Decimal::FromDouble(double) { return {}; }
std::optional<Decimal> Decimal::TryParse(std::string_view) { return std::nullopt; }
Decimal Decimal::Parse(std::string_view) { return {}; }
Decimal operator+(const Decimal& a, const Decimal&) { return a; }
Decimal operator-(const Decimal& a, const Decimal&) { return a; }
Decimal operator*(const Decimal& a, const Decimal&) { return a; }
Decimal operator/(const Decimal& a, const Decimal&) { return a; }
Decimal Decimal::operator-() const noexcept { return *this; }
std::strong_ordering operator<=>(const Decimal&, const Decimal&) noexcept { return std::strong_ordering::equal; }
bool operator==(const Decimal&, const Decimal&) noexcept { return true; }
float Decimal::ToFloat() const noexcept { return 0; }
double Decimal::ToDouble() const noexcept { return 0; }
int32_t Decimal::ToInt32() const { return 0; }
int64_t Decimal::ToInt64() const { return 0; }
Decimal Decimal::Ceiling(const Decimal& v) { return v; }
Decimal Decimal::Floor(const Decimal& v) { return v; }
Decimal Decimal::Truncate(const Decimal& v) { return v; }
Decimal Decimal::Round(const Decimal& v) { return v; }
Decimal Decimal::Round(const Decimal& v, int) { return v; }
Decimal Decimal::Round(const Decimal& v, int, MidpointRounding) { return v; }
Decimal Decimal::Abs(const Decimal& v) noexcept { return v; }
std::string Decimal::ToString() const { return "0"; }
std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.ToString(); }
