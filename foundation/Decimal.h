#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameError.h"

// A result or conversion does not fit the decimal range, or a decimal does not fit the target integer.
class DecimalOverflowError : public engine::GameError {
public:
    explicit DecimalOverflowError(const std::string& what) : engine::GameError(what) {}
};

class DecimalDivideByZeroError : public engine::GameError {
public:
    explicit DecimalDivideByZeroError(const std::string& what) : engine::GameError(what) {}
};

// How a value exactly halfway between two candidates is rounded.
enum class MidpointRounding {
    ToEven,
    AwayFromZero,
};

// Exact decimal: sign, 96-bit unsigned mantissa and a scale 0..28, value = ±mantissa · 10^-scale.
// Sums and products are exact while they fit; otherwise they round half to even to the largest
// scale that fits. Trailing zeros are kept (1.50 has scale 2 and prints "1.50", but equals 1.5).
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() noexcept = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) noexcept
    {
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                mNegative = true;
                mLo = 0 - static_cast<uint64_t>(static_cast<int64_t>(value));
                return;
            }
        }
        mLo = static_cast<uint64_t>(value);
    }

    // Rounds to 7 significant digits first, so 1.15f becomes exactly 1.15. NaN, infinities and
    // magnitudes beyond MaxValue throw DecimalOverflowError.
    static Decimal FromFloat(float value);
    // Rounds to 15 significant digits first, so a double computed as 1.2^4 becomes 2.0736.
    static Decimal FromDouble(double value);

    // Accepts surrounding blanks, an optional sign and digits with an optional '.'; digits beyond
    // 28 places are rounded half to even. Parse throws engine::ArgumentError for malformed text and
    // DecimalOverflowError for a value beyond MaxValue.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);

    // Builds ±mantissa · 10^-scale from raw parts; a mantissa beyond 96 bits or a scale outside
    // 0..28 throws DecimalOverflowError.
    static constexpr Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative)
    {
        if ((mantissa >> 96) != 0 || scale < 0 || scale > MAX_SCALE) {
            throw DecimalOverflowError("decimal parts out of range");
        }
        Decimal d;
        d.mLo = static_cast<uint64_t>(mantissa);
        d.mHi = static_cast<uint32_t>(mantissa >> 64);
        d.mScale = static_cast<uint8_t>(scale);
        d.mNegative = negative && mantissa != 0;
        return d;
    }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // An exact quotient takes the smallest scale not below (a.Scale() - b.Scale()), so 150 / 100 is
    // 1.5 and 500 / 100 is 5; an inexact one keeps as many places as fit. Dividing by zero throws
    // DecimalDivideByZeroError.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const noexcept;
    Decimal operator+() const noexcept { return *this; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    Decimal& operator++() { return *this += 1; }
    Decimal& operator--() { return *this -= 1; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept;
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;

    float ToFloat() const noexcept;
    double ToDouble() const noexcept;
    // Truncate toward zero; out of range throws DecimalOverflowError.
    int32_t ToInt32() const;
    int64_t ToInt64() const;

    static Decimal Ceiling(const Decimal& value);
    static Decimal Floor(const Decimal& value);
    static Decimal Truncate(const Decimal& value);
    static Decimal Round(const Decimal& value);
    static Decimal Round(const Decimal& value, int decimals);
    static Decimal Round(const Decimal& value, int decimals, MidpointRounding mode);
    static Decimal Abs(const Decimal& value) noexcept;

    // Plain text at the value's own scale: "1.50", "-0.5", "12".
    std::string ToString() const;

    constexpr int Scale() const noexcept { return mScale; }
    constexpr bool IsZero() const noexcept { return mLo == 0 && mHi == 0; }
    constexpr bool IsNegative() const noexcept { return mNegative; }
    constexpr unsigned __int128 Mantissa() const noexcept
    {
        return (static_cast<unsigned __int128>(mHi) << 64) | mLo;
    }

    static const Decimal MaxValue;
    static const Decimal MinValue;
    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;

private:
    uint64_t mLo = 0;
    uint32_t mHi = 0;
    uint8_t mScale = 0;
    bool mNegative = false;
};

inline constexpr Decimal Decimal::MaxValue =
    Decimal::FromParts((static_cast<unsigned __int128>(1) << 96) - 1, 0, false);
inline constexpr Decimal Decimal::MinValue =
    Decimal::FromParts((static_cast<unsigned __int128>(1) << 96) - 1, 0, true);
inline constexpr Decimal Decimal::Zero = Decimal(0);
inline constexpr Decimal Decimal::One = Decimal(1);
inline constexpr Decimal Decimal::MinusOne = Decimal(-1);

std::ostream& operator<<(std::ostream& out, const Decimal& value);
