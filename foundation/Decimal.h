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

namespace decimal_detail {

struct Pow10Tables {
    uint64_t pow10[20];
    // ceil(2^128 / 10^k): floor(m · r / 2^128) is m / 10^k exactly for every 64-bit m, because the
    // error stays below 2^-64, less than the 1/10^k gap to the next integer.
    unsigned __int128 reciprocal[20];
};

constexpr Pow10Tables MakePow10Tables() {
    Pow10Tables tables{};
    uint64_t power = 1;
    for (int k = 0; k < 20; ++k) {
        tables.pow10[k] = power;
        tables.reciprocal[k] = k == 0 ? 0 : ~static_cast<unsigned __int128>(0) / power + 1;
        if (k < 19) {
            power *= 10;
        }
    }
    return tables;
}

inline constexpr Pow10Tables POW10_TABLES = MakePow10Tables();

// value / 10^digits for digits 1..19, two multiplies instead of a hardware divide.
constexpr uint64_t DivPow10(uint64_t value, int digits, uint64_t& remainder) noexcept {
    const unsigned __int128 reciprocal = POW10_TABLES.reciprocal[digits];
    const unsigned __int128 low = static_cast<unsigned __int128>(value) * static_cast<uint64_t>(reciprocal);
    const unsigned __int128 high =
        static_cast<unsigned __int128>(value) * static_cast<uint64_t>(reciprocal >> 64) + (low >> 64);
    const uint64_t quotient = static_cast<uint64_t>(high >> 64);
    remainder = value - quotient * POW10_TABLES.pow10[digits];
    return quotient;
}

} // namespace decimal_detail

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
    requires(!std::same_as<T, bool>) constexpr Decimal(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                mMeta = NEGATIVE_BIT;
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
    static constexpr Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative) {
        if ((mantissa >> 96) != 0 || scale < 0 || scale > MAX_SCALE) {
            throw DecimalOverflowError("decimal parts out of range");
        }
        return Raw(mantissa, scale, negative);
    }

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    // An exact quotient takes the smallest scale not below (a.Scale() - b.Scale()), so 150 / 100 is
    // 1.5 and 500 / 100 is 5; an inexact one keeps as many places as fit. Dividing by zero throws
    // DecimalDivideByZeroError.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal operator-() const noexcept;
    Decimal operator+() const noexcept { return *this; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    Decimal& operator++() { return *this += 1; }
    Decimal& operator--() { return *this -= 1; }

    friend std::strong_ordering operator<=>(Decimal a, Decimal b) noexcept;
    friend bool operator==(Decimal a, Decimal b) noexcept { return (a <=> b) == 0; }

    float ToFloat() const noexcept;
    double ToDouble() const noexcept;
    // Truncate toward zero; out of range throws DecimalOverflowError.
    int32_t ToInt32() const;
    int64_t ToInt64() const;

    static Decimal Ceiling(Decimal value);
    static Decimal Floor(Decimal value);
    static Decimal Truncate(Decimal value);
    static Decimal Round(Decimal value);
    static Decimal Round(Decimal value, int decimals);
    static Decimal Round(Decimal value, int decimals, MidpointRounding mode);
    static Decimal Abs(Decimal value) noexcept;

    // Plain text at the value's own scale: "1.50", "-0.5", "12".
    std::string ToString() const;

    constexpr int Scale() const noexcept { return static_cast<int>((mMeta >> SCALE_SHIFT) & 0xFF); }
    constexpr bool IsZero() const noexcept { return mLo == 0 && Hi() == 0; }
    constexpr bool IsNegative() const noexcept { return (mMeta & NEGATIVE_BIT) != 0; }
    constexpr unsigned __int128 Mantissa() const noexcept {
        return (static_cast<unsigned __int128>(Hi()) << 64) | mLo;
    }

    static const Decimal MaxValue;
    static const Decimal MinValue;
    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;

private:
    // Unchecked: the caller guarantees 96 bits and a scale of 0..28.
    static constexpr Decimal Raw(unsigned __int128 mantissa, int scale, bool negative) noexcept {
        Decimal d;
        d.mLo = static_cast<uint64_t>(mantissa);
        d.mMeta = static_cast<uint64_t>(mantissa >> 64) | (static_cast<uint64_t>(scale) << SCALE_SHIFT) |
                  (negative && mantissa != 0 ? NEGATIVE_BIT : 0);
        return d;
    }

    // The game's values nearly always have mantissas below 2^64; these paths stay inline and
    // hand everything else to the full implementations.
    static Decimal Add(Decimal a, Decimal b, bool negateB);
    // Out of line and cold, so the inline fast paths stay small; they take the raw words.
    [[gnu::cold]] static Decimal AddSlow(uint64_t aLo, uint64_t aMeta, uint64_t bLo, uint64_t bMeta,
                                         bool negateB);
    [[gnu::cold]] static Decimal MultiplySlow(uint64_t aLo, uint64_t aMeta, uint64_t bLo, uint64_t bMeta);
    [[gnu::cold]] static std::strong_ordering CompareSlow(Decimal a, Decimal b) noexcept;
    // mode: 1 ceiling, 2 floor (the implementation's rounding modes).
    [[gnu::cold]] static Decimal RoundSlow(uint64_t lo, uint64_t meta, int decimals, int mode);

    // Two words, so values travel in registers: the low 64 mantissa bits, and the high 32 bits
    // with the scale and the sign packed above them.
    static constexpr int SCALE_SHIFT = 32;
    static constexpr uint64_t NEGATIVE_BIT = 1ULL << 40;

    constexpr uint32_t Hi() const noexcept { return static_cast<uint32_t>(mMeta); }

    uint64_t mLo = 0;
    uint64_t mMeta = 0;
};

inline constexpr Decimal Decimal::MaxValue =
    Decimal::FromParts((static_cast<unsigned __int128>(1) << 96) - 1, 0, false);
inline constexpr Decimal Decimal::MinValue =
    Decimal::FromParts((static_cast<unsigned __int128>(1) << 96) - 1, 0, true);
inline constexpr Decimal Decimal::Zero = Decimal(0);
inline constexpr Decimal Decimal::One = Decimal(1);
inline constexpr Decimal Decimal::MinusOne = Decimal(-1);

inline Decimal Decimal::Add(Decimal a, Decimal b, bool negateB) {
    const int diff = a.Scale() - b.Scale();
    if (a.Hi() == 0 && b.Hi() == 0 && diff <= 19 && diff >= -19) [[likely]] {
        const bool negA = a.IsNegative();
        const bool negB = b.IsNegative() != negateB;
        // Below 2^64 · 10^19 + 2^64, so the aligned sum cannot wrap.
        const uint64_t factorA = diff < 0 ? decimal_detail::POW10_TABLES.pow10[-diff] : 1;
        const uint64_t factorB = diff > 0 ? decimal_detail::POW10_TABLES.pow10[diff] : 1;
        const unsigned __int128 x = static_cast<unsigned __int128>(a.mLo) * factorA;
        const unsigned __int128 y = static_cast<unsigned __int128>(b.mLo) * factorB;
        const int scale = diff < 0 ? b.Scale() : a.Scale();
        bool negative = negA;
        unsigned __int128 result;
        if (negA == negB) {
            result = x + y;
        } else if (x >= y) {
            result = x - y;
        } else {
            result = y - x;
            negative = negB;
        }
        if ((result >> 96) == 0) [[likely]] {
            return Raw(result, scale, negative);
        }
    }
    return AddSlow(a.mLo, a.mMeta, b.mLo, b.mMeta, negateB);
}

inline Decimal operator+(Decimal a, Decimal b) { return Decimal::Add(a, b, false); }

inline Decimal operator-(Decimal a, Decimal b) { return Decimal::Add(a, b, true); }

inline Decimal operator*(Decimal a, Decimal b) {
    if (a.Hi() == 0 && b.Hi() == 0) [[likely]] {
        const unsigned __int128 product = static_cast<unsigned __int128>(a.mLo) * b.mLo;
        const int scale = a.Scale() + b.Scale();
        if ((product >> 96) == 0 && scale <= Decimal::MAX_SCALE) [[likely]] {
            return Decimal::Raw(product, scale, a.IsNegative() != b.IsNegative());
        }
    }
    return Decimal::MultiplySlow(a.mLo, a.mMeta, b.mLo, b.mMeta);
}

inline std::strong_ordering operator<=>(Decimal a, Decimal b) noexcept {
    if (a.Scale() != b.Scale()) {
        return Decimal::CompareSlow(a, b);
    }
    // Zero is never negative, so differing signs settle it.
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const std::strong_ordering magnitude = a.Mantissa() <=> b.Mantissa();
    return a.IsNegative() ? 0 <=> magnitude : magnitude;
}

inline Decimal Decimal::Ceiling(Decimal value) {
    const int scale = value.Scale();
    if (scale == 0) {
        return value;
    }
    if (value.Hi() == 0 && scale <= 19) [[likely]] {
        uint64_t remainder = 0;
        const uint64_t whole = decimal_detail::DivPow10(value.mLo, scale, remainder);
        return Raw(whole + (remainder != 0 && !value.IsNegative() ? 1 : 0), 0, value.IsNegative());
    }
    return RoundSlow(value.mLo, value.mMeta, 0, 1);
}

inline Decimal Decimal::Floor(Decimal value) {
    const int scale = value.Scale();
    if (scale == 0) {
        return value;
    }
    if (value.Hi() == 0 && scale <= 19) [[likely]] {
        uint64_t remainder = 0;
        const uint64_t whole = decimal_detail::DivPow10(value.mLo, scale, remainder);
        return Raw(whole + (remainder != 0 && value.IsNegative() ? 1 : 0), 0, value.IsNegative());
    }
    return RoundSlow(value.mLo, value.mMeta, 0, 2);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value);
