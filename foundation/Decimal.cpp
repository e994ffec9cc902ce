/*
 * Does the heavier work of a decimal number made of a sign, a mantissa of up to 96 bits and a
 * scale of 0 to 28, worth mantissa / 10^scale. Addition and multiplication first compute an exact
 * result in 128 or 192 bits, then pass it to Finish128 or Finish, which rounds half to even and
 * throws when the integer part does not fit. Division makes its own digits up to the same limits,
 * and text parsing also ends in Finish. The Slow functions take operands as raw words and rebuild
 * the values before using the shared helpers. Places are dropped on request through DropPlaces,
 * which works on the magnitude and takes the sign separately.
 */
#include "foundation/Decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

using u128 = unsigned __int128;

// This is 79228162514264337593543950335, so 28 digits always fit and 29 only sometimes.
constexpr u128 MAX_MANTISSA = (static_cast<u128>(1) << 96) - 1;

constexpr u128 MakePow10(int n) {
    u128 value = 1;
    for (int i = 0; i < n; ++i) {
        value *= 10;
    }
    return value;
}

// 10^38 is the largest power of ten below 2^128, hence 39 entries. Pow10 does not check its index,
// so callers must stay within 0 to 38.
constexpr auto POW10 = [] {
    struct Table {
        u128 values[39];
    } table{};
    for (int i = 0; i < 39; ++i) {
        table.values[i] = MakePow10(i);
    }
    return table;
}();

constexpr u128 Pow10(int n) { return POW10.values[n]; }

// Products and aligned sums of 96-bit mantissas need up to 190 bits before they are scaled back.
struct U192 {
    // The least significant limb comes first.
    uint64_t w[3] = {0, 0, 0};

    static U192 From(u128 value) {
        return U192{{static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64), 0}};
    }

    // 96 bits are the whole lowest limb plus the lower half of the middle one.
    bool FitsMantissa() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    // Ignores the top limb, so the value must be known to fit; Finish calls it after FitsMantissa
    // holds.
    u128 Low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
    bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }

    int BitLength() const {
        for (int i = 2; i >= 0; --i) {
            if (w[i] != 0) {
                // For 2^96 the middle limb is 2^32 with 31 leading zeros, which gives 64 + 33 = 97
                // bits.
                return 64 * i + (64 - std::countl_zero(w[i]));
            }
        }
        return 0;
    }

    // A carry out of the top limb is lost, so the product must stay below 2^192. Inside the loop
    // nothing overflows: a full limb times a full factor plus the carry still fits 128 bits.
    void MulSmall(uint64_t factor) {
        u128 carry = 0;
        for (uint64_t& limb : w) {
            const u128 product = static_cast<u128>(limb) * factor + carry;
            limb = static_cast<uint64_t>(product);
            carry = product >> 64;
        }
    }

    // Returns the remainder.
    uint64_t DivSmall(uint64_t divisor) {
        // Long division from the top limb down. The remainder is below the divisor, so each
        // partial quotient fits one limb. The divisor must not be zero.
        u128 remainder = 0;
        for (int i = 2; i >= 0; --i) {
            const u128 current = (remainder << 64) | w[i];
            w[i] = static_cast<uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<uint64_t>(remainder);
    }

    void Add(const U192& other) {
        uint64_t carry = 0;
        for (int i = 0; i < 3; ++i) {
            const u128 sum = static_cast<u128>(w[i]) + other.w[i] + carry;
            w[i] = static_cast<uint64_t>(sum);
            carry = static_cast<uint64_t>(sum >> 64);
        }
    }

    // Requires *this >= other.
    void Sub(const U192& other) {
        uint64_t borrow = 0;
        for (int i = 0; i < 3; ++i) {
            const uint64_t a = w[i];
            const uint64_t b = other.w[i];
            w[i] = a - b - borrow;
            // Equal limbs borrow as well when a borrow came in: 0 - 1 wraps to the largest limb
            // and has to be paid by the next one.
            borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
        }
    }

    friend std::strong_ordering operator<=>(const U192& a, const U192& b) {
        for (int i = 2; i >= 0; --i) {
            if (a.w[i] != b.w[i]) {
                return a.w[i] <=> b.w[i];
            }
        }
        return std::strong_ordering::equal;
    }
};

// Schoolbook multiplication in 64-bit halves. Both factors must be below 2^96, so that their upper
// halves stay below 2^32 and the sum of the two cross products cannot overflow.
U192 Multiply96(u128 a, u128 b) {
    const uint64_t a0 = static_cast<uint64_t>(a);
    const uint64_t a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b);
    const uint64_t b1 = static_cast<uint64_t>(b >> 64);
    const u128 low = static_cast<u128>(a0) * b0;
    const u128 cross = static_cast<u128>(a0) * b1 + static_cast<u128>(a1) * b0; // < 2^97
    const u128 high = static_cast<u128>(a1) * b1;                               // < 2^64
    U192 result = U192::From(low);
    // The cross products weigh 2^64, so they go in one limb higher.
    U192 shifted{{0, static_cast<uint64_t>(cross), static_cast<uint64_t>(cross >> 64)}};
    result.Add(shifted);
    result.w[2] += static_cast<uint64_t>(high);
    return result;
}

// mantissa * 10^exponent for a 96-bit mantissa and exponent 0..28 (at most 190 bits).
U192 Scale192(u128 mantissa, int exponent) {
    U192 value = U192::From(mantissa);
    while (exponent > 0) {
        // 10^19 is the largest power of ten that fits the 64-bit factor of MulSmall; an exponent
        // of 28 takes steps of 19 and 9.
        const int step = std::min(exponent, 19);
        value.MulSmall(static_cast<uint64_t>(Pow10(step)));
        exponent -= step;
    }
    return value;
}

// Rounds half to even: lastDigit is the highest dropped digit, sticky tells whether anything
// nonzero was dropped below it, and odd refers to the last kept digit. So 2.5 stays 2, 3.5 becomes
// 4 and 2.51 becomes 3.
bool RoundsUp(uint64_t lastDigit, bool sticky, bool odd) {
    return lastDigit > 5 || (lastDigit == 5 && (sticky || odd));
}

[[noreturn]] void ThrowOverflow() { throw DecimalOverflowError("decimal value out of range"); }

// Brings an exact intermediate to at most 28 places and 96 bits, dropping as few digits as
// possible and rounding half to even.
Decimal Finish(U192 mantissa, int scale, bool negative) {
    if (mantissa.FitsMantissa() && scale <= Decimal::MAX_SCALE) {
        return Decimal::FromParts(mantissa.Low128(), scale, negative);
    }
    // Places beyond the largest scale have to go in any case; a mantissa that is too wide may
    // require dropping more.
    int drop = std::max(0, scale - Decimal::MAX_SCALE);
    const int bits = mantissa.BitLength();
    if (bits > 96) {
        // 10^k <= 2^(bits-96) never drops more digits than needed.
        drop = std::max(drop, static_cast<int>((bits - 96) * 0.30102999566398114));
    }
    bool sticky = false;
    uint64_t lastDigit = 0;
    // Moves the cut up by count digits while remembering what fell off. The previous lastDigit has
    // to join sticky before it is overwritten. Dropping three digits of 12345 divides by 100,
    // where the remainder 45 sets sticky, then by 10, which leaves 12 with lastDigit 3.
    auto dropDigits = [&](int count) {
        while (count > 0) {
            const int step = std::min(count, 19);
            sticky = sticky || lastDigit != 0;
            if (step > 1) {
                const uint64_t remainder = mantissa.DivSmall(static_cast<uint64_t>(Pow10(step - 1)));
                sticky = sticky || remainder != 0;
            }
            lastDigit = mantissa.DivSmall(10);
            count -= step;
            scale -= step;
        }
    };
    dropDigits(drop);
    // The estimate above may fall short: 97 bits give 0.30, cut to 0, so the last excess digits go
    // one at a time.
    while (!mantissa.FitsMantissa()) {
        dropDigits(1);
    }
    // A negative scale means that digits left of the decimal point were dropped, so the value is
    // too large to represent.
    if (scale < 0) {
        ThrowOverflow();
    }
    // Rounding happens once, after all dropping; rounding at each step could turn 2.49 into 2.5
    // and then into 3.
    if (RoundsUp(lastDigit, sticky, (mantissa.w[0] & 1) != 0)) {
        mantissa.Add(U192::From(1));
        if (!mantissa.FitsMantissa()) {
            // Only 2^96 itself gets here; its last digit is 6, so it rounds up once more.
            lastDigit = mantissa.DivSmall(10);
            mantissa.Add(U192::From(RoundsUp(lastDigit, true, false) ? 1 : 0));
            if (--scale < 0) {
                ThrowOverflow();
            }
        }
    }
    return Decimal::FromParts(mantissa.Low128(), scale, negative);
}

Decimal Finish128(u128 mantissa, int scale, bool negative) {
    if (mantissa <= MAX_MANTISSA && scale <= Decimal::MAX_SCALE) {
        return Decimal::FromParts(mantissa, scale, negative);
    }
    return Finish(U192::From(mantissa), scale, negative);
}

// Writes the digits from the back of the buffer, since division yields the lowest first. A 128-bit
// value has at most 39 digits, so 40 characters are enough.
std::string MantissaDigits(u128 value) {
    if (value == 0) {
        return "0";
    }
    char buffer[40];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    while (value != 0) {
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    return std::string(p, end);
}

using decimal_detail::DivPow10;

// RoundSlow casts a plain int to this type, so reordering the entries changes what its callers'
// numbers mean.
enum class RoundMode {
    Truncate,
    Ceiling,
    Floor,
    HalfEven,
    HalfAway,
};

// Drops `digits` places from the mantissa under the given mode; digits 1..28.
u128 DropPlaces(u128 mantissa, int digits, bool negative, RoundMode mode) {
    u128 quotient;
    u128 remainder;
    // Mantissas that fit 64 bits take a 64-bit path, with digits limited to 19 because 10^19 still
    // fits there; others need 128-bit division.
    if (mantissa <= std::numeric_limits<uint64_t>::max() && digits <= 19) {
        uint64_t smallRemainder = 0;
        quotient = DivPow10(static_cast<uint64_t>(mantissa), digits, smallRemainder);
        remainder = smallRemainder;
    } else {
        const u128 divisor = Pow10(digits);
        quotient = mantissa / divisor;
        remainder = mantissa % divisor;
    }
    if (remainder == 0) {
        return quotient;
    }
    // Exact, because a power of ten from 10^1 on is even.
    const u128 half = Pow10(digits) / 2;
    bool up = false;
    // The quotient is a magnitude, so "up" means away from zero and Ceiling and Floor depend on
    // the sign. For -2.5 to no places, quotient 2 stays 2 under Truncate, Ceiling and HalfEven and
    // becomes 3 under Floor and HalfAway.
    switch (mode) {
    case RoundMode::Truncate:
        break;
    case RoundMode::Ceiling:
        up = !negative;
        break;
    case RoundMode::Floor:
        up = negative;
        break;
    case RoundMode::HalfEven:
        up = remainder > half || (remainder == half && (quotient & 1) != 0);
        break;
    case RoundMode::HalfAway:
        up = remainder >= half;
        break;
    }
    return up ? quotient + 1 : quotient;
}

Decimal RoundToPlaces(const Decimal& value, int decimals, RoundMode mode) {
    // A value with few enough places comes back unchanged; no zeros are added to reach the
    // requested count.
    if (value.Scale() <= decimals) {
        return value;
    }
    const u128 mantissa = DropPlaces(value.Mantissa(), value.Scale() - decimals, value.IsNegative(), mode);
    return Decimal::FromParts(mantissa, decimals, value.IsNegative());
}

// Builds a decimal from significant digits "d.ddd" and a power-of-ten exponent, as produced by
// to_chars in scientific form.
Decimal FromScientific(const char* begin, const char* end, bool negative) {
    u128 digits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<u128>(*p - '0');
        if (inFraction) {
            ++fractionDigits;
        }
    }
    int exponent = 0;
    if (p != end) {
        ++p;
        // to_chars writes a plus sign for positive exponents, which from_chars does not accept.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, end, exponent);
    }
    if (digits == 0) {
        return Decimal();
    }
    // "1.25e-03" gives digits 125, two fraction digits and exponent -3, so the scale is 5 and the
    // value 0.00125.
    int scale = fractionDigits - exponent;
    // to_chars pads to the requested precision, so 0.1 arrives as 1 followed by 14 zeros at scale
    // 15 and shrinks to 1 at scale 1. Stopping at scale 0 keeps the zeros of whole numbers.
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    if (scale < 0) {
        // Tests by division, since the product itself could exceed 128 bits.
        if (-scale > 28 || digits > MAX_MANTISSA / Pow10(-scale)) {
            ThrowOverflow();
        }
        return Decimal::FromParts(digits * Pow10(-scale), 0, negative);
    }
    if (scale > 28) {
        const int drop = scale - 28;
        // FromReal passes at most 15 digits, so dropping more than 38 leaves nothing; the check
        // also keeps Pow10 inside its table.
        if (drop > 38) {
            return Decimal();
        }
        const u128 divisor = Pow10(drop);
        const u128 quotient = digits / divisor;
        const u128 remainder = digits % divisor;
        const u128 half = divisor / 2;
        const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
        const u128 rounded = up ? quotient + 1 : quotient;
        return rounded == 0 ? Decimal() : Decimal::FromParts(rounded, 28, negative);
    }
    return Decimal::FromParts(digits, scale, negative);
}

template <class Real>
Decimal FromReal(Real value, int significantDigits) {
    // NaN and the infinities have no decimal form and are reported as overflow.
    if (!std::isfinite(value)) {
        ThrowOverflow();
    }
    if (value == 0) {
        return Decimal();
    }
    // The precision counts digits after the point, hence one less than the significant digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

template <class Real>
Real ToReal(const Decimal& value) {
    const u128 mantissa = value.Mantissa();
    constexpr int EXACT_BITS = std::numeric_limits<Real>::digits;
    constexpr int EXACT_POW10 = std::is_same_v<Real, float> ? 10 : 22;
    // Both operands exact, so the single correctly rounded division gives the nearest value.
    if (mantissa < (static_cast<u128>(1) << EXACT_BITS) && value.Scale() <= EXACT_POW10) {
        Real result = static_cast<Real>(static_cast<uint64_t>(mantissa));
        if (value.Scale() > 0) {
            result /= static_cast<Real>(static_cast<uint64_t>(Pow10(value.Scale())));
        }
        return value.IsNegative() ? -result : result;
    }
    const std::string text = value.ToString();
    Real result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace

// Seven significant digits hide the binary error of a float: 0.1f becomes 0.1, not 0.100000001.
Decimal Decimal::FromFloat(float value) { return FromReal(value, 7); }

Decimal Decimal::FromDouble(double value) { return FromReal(value, 15); }

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    U192 mantissa;
    int scale = 0;
    int digitCount = 0;
    bool seenPoint = false;
    bool sticky = false;
    uint64_t firstDropped = 0;
    bool dropping = false;
    for (const char c : text) {
        if (c == '.') {
            if (seenPoint) {
                return std::nullopt;
            }
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        ++digitCount;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // With 28 places stored, the first extra digit is kept and later ones only tell whether
        // the tail is nonzero; they must still be digits.
        if (seenPoint && scale == MAX_SCALE) {
            // Places beyond 28 only decide the rounding.
            if (!dropping) {
                firstDropped = digit;
                dropping = true;
            } else {
                sticky = sticky || digit != 0;
            }
            continue;
        }
        if (mantissa.w[2] != 0) {
            return std::nullopt;
        }
        mantissa.MulSmall(10);
        mantissa.Add(U192::From(digit));
        if (seenPoint) {
            ++scale;
        }
    }
    // Refuses empty text, a bare sign and a bare point, while ".5" and "5." are accepted.
    if (digitCount == 0) {
        return std::nullopt;
    }
    // Puts the dropped part back as one digit, or two with a nonzero tail, giving scale 29 or 30.
    // Finish then makes the single rounding decision for the whole text.
    if (dropping) {
        mantissa.MulSmall(10);
        mantissa.Add(U192::From(firstDropped));
        if (sticky) {
            // Any nonzero tail below the kept digit breaks a tie the same way one extra digit does.
            mantissa.MulSmall(10);
            mantissa.Add(U192::From(1));
            ++scale;
        }
        ++scale;
    }
    try {
        return Finish(mantissa, scale, negative);
    } catch (const DecimalOverflowError&) {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text) {
    if (auto value = TryParse(text)) {
        return *value;
    }
    // TryParse does not say why it failed, so the text is scanned again just to choose the
    // exception. It goes by the characters alone: digits, signs, points and blanks with at least
    // one digit count as out of range, while "abc" or "." is an argument error.
    bool onlyNumber = !text.empty();
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ' ' || c == '\t')) {
            onlyNumber = false;
        }
    }
    if (onlyNumber && text.find_first_of("0123456789") != std::string_view::npos) {
        throw DecimalOverflowError("decimal text out of range: " + std::string(text));
    }
    throw engine::ArgumentError("not a decimal number: \"" + std::string(text) + "\"");
}

namespace {

// Adds magnitudes of equal sign; otherwise subtracts the smaller from the larger, as u128 cannot
// go below zero, and takes the sign of the larger. Both mantissas must already share the scale,
// and their sum must fit 128 bits.
Decimal AddMagnitudes(u128 ma, bool negA, u128 mb, bool negB, int scale) {
    if (negA == negB) {
        return Finish128(ma + mb, scale, negA);
    }
    if (ma >= mb) {
        return Finish128(ma - mb, scale, negA);
    }
    return Finish128(mb - ma, scale, negB);
}

Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    const bool negA = a.IsNegative();
    // Subtraction is addition with the sign of b flipped.
    const bool negB = b.IsNegative() != negateB;
    const u128 ma = a.Mantissa();
    const u128 mb = b.Mantissa();
    const int sa = a.Scale();
    const int sb = b.Scale();
    if (sa == sb) {
        return AddMagnitudes(ma, negA, mb, negB, sa);
    }
    // Aligning by up to 10^9 keeps a 96-bit mantissa below 2^126, so the sum stays in 128 bits.
    const int diff = sa < sb ? sb - sa : sa - sb;
    if (diff <= 9) {
        // The operand with fewer places is scaled up: 1.5 + 0.25 becomes 150 + 25 = 175 at scale
        // 2.
        const u128 factor = Pow10(diff);
        return sa < sb ? AddMagnitudes(ma * factor, negA, mb, negB, sb)
                       : AddMagnitudes(ma, negA, mb * factor, negB, sa);
    }
    const int scale = std::max(sa, sb);
    // Larger gaps need 192 bits. A scaled mantissa takes at most 190, so adding the other one
    // cannot overflow.
    U192 wideA = sa < sb ? Scale192(ma, diff) : U192::From(ma);
    U192 wideB = sb < sa ? Scale192(mb, diff) : U192::From(mb);
    if (negA == negB) {
        wideA.Add(wideB);
        return Finish(wideA, scale, negA);
    }
    if (wideA >= wideB) {
        wideA.Sub(wideB);
        return Finish(wideA, scale, negA);
    }
    wideB.Sub(wideA);
    return Finish(wideB, scale, negB);
}

} // namespace

Decimal Decimal::AddSlow(uint64_t aLo, uint64_t aMeta, uint64_t bLo, uint64_t bMeta, bool negateB) {
    Decimal a;
    a.mLo = aLo;
    a.mMeta = aMeta;
    Decimal b;
    b.mLo = bLo;
    b.mMeta = bMeta;
    return AddSigned(a, b, negateB);
}

Decimal Decimal::MultiplySlow(uint64_t aLo, uint64_t aMeta, uint64_t bLo, uint64_t bMeta) {
    Decimal a;
    a.mLo = aLo;
    a.mMeta = aMeta;
    Decimal b;
    b.mLo = bLo;
    b.mMeta = bMeta;
    const u128 ma = a.Mantissa();
    const u128 mb = b.Mantissa();
    // Scales add up: 1.5 * 0.25 is 15 * 25 = 375 at scale 3. The sum can reach 56, which Finish
    // brings back to 28.
    const int scale = a.Scale() + b.Scale();
    const bool negative = a.IsNegative() != b.IsNegative();
    constexpr u128 LIMB = static_cast<u128>(1) << 64;
    if (ma < LIMB && mb < LIMB) {
        return Finish128(ma * mb, scale, negative);
    }
    return Finish(Multiply96(ma, mb), scale, negative);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.IsZero()) {
        throw DecimalDivideByZeroError("decimal division by zero");
    }
    // An exact quotient keeps at least this many places, so 2.50 / 1 stays 2.50.
    const int minScale = std::max(0, a.Scale() - b.Scale());
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsZero()) {
        return Decimal::FromParts(0, minScale, false);
    }
    const u128 divisor = b.Mantissa();
    u128 quotient = a.Mantissa() / divisor;
    u128 remainder = a.Mantissa() % divisor;
    // May be negative when b has more places than a; the first loop below brings it up to zero.
    int scale = a.Scale() - b.Scale();
    // remainder < divisor < 2^96, so remainder * 10^9 stays below 2^126.
    auto appendDigits = [&](int count) {
        const u128 factor = Pow10(count);
        const u128 scaled = remainder * factor;
        quotient = quotient * factor + scaled / divisor;
        remainder = scaled % divisor;
        scale += count;
    };
    // These digits belong to the integer part and cannot be left out: 6 / 0.02 starts as 3 at
    // scale -2 and must become 300. If they do not fit, the division overflows.
    while (scale < 0) {
        const int count = std::min(-scale, 9);
        if (quotient > MAX_MANTISSA / Pow10(count)) {
            ThrowOverflow();
        }
        appendDigits(count);
        // The test before the step covers only the shifted quotient; the digits added to it can
        // still cross the limit.
        if (quotient > MAX_MANTISSA) {
            ThrowOverflow();
        }
    }
    while (remainder != 0 && scale < Decimal::MAX_SCALE) {
        const int count = std::min(Decimal::MAX_SCALE - scale, 9);
        // Strictly less leaves room for any nine new digits. Nearer the limit, digits are tried
        // one by one until the next would not fit, which uses the full 96 bits.
        if (quotient < MAX_MANTISSA / Pow10(count)) {
            appendDigits(count);
            continue;
        }
        const u128 digit = remainder * 10 / divisor;
        if (quotient > (MAX_MANTISSA - digit) / 10) {
            break;
        }
        appendDigits(1);
    }
    if (remainder == 0) {
        // Only an exact result may lose its trailing zeros; in an inexact one they are significant
        // digits.
        while (scale > minScale && quotient % 10 == 0) {
            quotient /= 10;
            --scale;
        }
        return Decimal::FromParts(quotient, scale, negative);
    }
    // Compares twice the remainder with the divisor to find the half without a fraction; a tie
    // rounds to the even quotient.
    const u128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) {
        ++quotient;
    }
    // The increment can bring the quotient to 2^96, in which case Finish128 drops a digit or
    // throws.
    return Finish128(quotient, scale, negative);
}

Decimal Decimal::operator-() const noexcept { return Raw(Mantissa(), Scale(), !IsNegative()); }

std::strong_ordering Decimal::CompareSlow(Decimal a, Decimal b) noexcept {
    // Zeros are settled first, so neither their sign nor their scale counts: 0.00 equals 0.
    const bool zeroA = a.IsZero();
    const bool zeroB = b.IsZero();
    if (zeroA && zeroB) {
        return std::strong_ordering::equal;
    }
    const int signA = zeroA ? 0 : (a.IsNegative() ? -1 : 1);
    const int signB = zeroB ? 0 : (b.IsNegative() ? -1 : 1);
    if (signA != signB) {
        return signA <=> signB;
    }
    std::strong_ordering magnitude = std::strong_ordering::equal;
    if (a.Scale() == b.Scale()) {
        magnitude = a.Mantissa() <=> b.Mantissa();
    } else if (a.Scale() < b.Scale()) {
        // Scaling up the operand with fewer places keeps the comparison exact: 1.5 against 1.50
        // compares 150 with 150.
        magnitude = Scale192(a.Mantissa(), b.Scale() - a.Scale()) <=> U192::From(b.Mantissa());
    } else {
        magnitude = U192::From(a.Mantissa()) <=> Scale192(b.Mantissa(), a.Scale() - b.Scale());
    }
    // Among negative numbers the larger magnitude is the smaller value, and comparing 0 with the
    // ordering reverses it.
    return signA < 0 ? 0 <=> magnitude : magnitude;
}

float Decimal::ToFloat() const noexcept { return ToReal<float>(*this); }

double Decimal::ToDouble() const noexcept { return ToReal<double>(*this); }

int64_t Decimal::ToInt64() const {
    // Integer division drops the fraction toward zero, so -2.9 gives -2.
    const u128 whole = Mantissa() / Pow10(Scale());
    constexpr u128 LIMIT = static_cast<u128>(1) << 63;
    // The negative range reaches one further, so a magnitude of exactly 2^63 is allowed there
    // only.
    if (IsNegative() ? whole > LIMIT : whole >= LIMIT) {
        throw DecimalOverflowError("decimal " + ToString() + " does not fit a 64-bit integer");
    }
    // Negates in unsigned arithmetic because 2^63 has no positive int64_t form.
    return IsNegative() ? static_cast<int64_t>(0 - static_cast<uint64_t>(whole))
                        : static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32() const {
    const u128 whole = Mantissa() / Pow10(Scale());
    constexpr u128 LIMIT = static_cast<u128>(1) << 31;
    if (IsNegative() ? whole > LIMIT : whole >= LIMIT) {
        throw DecimalOverflowError("decimal " + ToString() + " does not fit a 32-bit integer");
    }
    // int64_t holds the magnitude 2^31, so negating it cannot overflow.
    const int64_t magnitude = static_cast<int64_t>(whole);
    return static_cast<int32_t>(IsNegative() ? -magnitude : magnitude);
}

// Does not check its arguments: decimals has to be 0 to 28 and mode the number of a RoundMode
// entry.
Decimal Decimal::RoundSlow(uint64_t lo, uint64_t meta, int decimals, int mode) {
    Decimal value;
    value.mLo = lo;
    value.mMeta = meta;
    return RoundToPlaces(value, decimals, static_cast<RoundMode>(mode));
}

Decimal Decimal::Truncate(Decimal value) { return RoundToPlaces(value, 0, RoundMode::Truncate); }

Decimal Decimal::Round(Decimal value) { return RoundToPlaces(value, 0, RoundMode::HalfEven); }

Decimal Decimal::Round(Decimal value, int decimals) {
    return Round(value, decimals, MidpointRounding::ToEven);
}

Decimal Decimal::Round(Decimal value, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MAX_SCALE) {
        throw engine::ArgumentError("decimal places must be 0 to 28, not " + std::to_string(decimals));
    }
    // At no places 2.5 becomes 2 with ToEven and 3 with the other mode.
    return RoundToPlaces(value, decimals,
                         mode == MidpointRounding::ToEven ? RoundMode::HalfEven : RoundMode::HalfAway);
}

Decimal Decimal::Abs(Decimal value) noexcept { return Raw(value.Mantissa(), value.Scale(), false); }

std::string Decimal::ToString() const {
    std::string digits = MantissaDigits(Mantissa());
    if (Scale() > 0) {
        // Pads so that a digit stands before the point: mantissa 5 at scale 3 becomes "0005" and
        // then "0.005". Trailing zeros stay, so 150 at scale 2 prints "1.50".
        if (digits.size() <= static_cast<size_t>(Scale())) {
            digits.insert(0, Scale() + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - Scale(), 1, '.');
    }
    if (IsNegative()) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

// Writing one finished string lets a stream width apply to the whole number, sign included.
std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.ToString(); }
