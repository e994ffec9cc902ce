/*
 * Turns numbers and other arguments into text, alone or inside a composite format string.
 * StringFormatArgs copies literal text and asks FormatArg::ToText for the text of each
 * placeholder's argument. A number with a pattern is first reduced to a DigitNumber, then
 * NumberText sends it to the percent form or to the custom pattern code. The custom code picks a
 * section, scans it for digit counts, rounds the number to fit, and walks the same section again
 * to write it. No state is kept between calls.
 */
#include "foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A number as significant decimal digits: value = 0.d1d2d3... × 10^point, sign apart. Every
// numeric kind is brought to this form first, so patterns round one exact decimal text.
struct DigitNumber {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    // Where the decimal point stands, counted from the front of digits; it may lie outside them.
    // 1200 is "12" with point 4, 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the rule on outer zeros after digits has changed. Each leading zero dropped moves
    // the point back by one: "0045" with point 2 becomes "45" with point 0, still 0.45. Trailing
    // zeros go without touching the point, which counts from the front. All zeros collapse to the
    // single form of zero: no digits, point 0.
    void Trim() {
        const size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, first);
        point -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Half away from zero at `decimals` places. A value that rounds to zero loses its sign, so
    // -0.04 through "0.0" prints "0.0", never "-0.0".
    void RoundAt(int decimals) {
        // The count of leading digits that survive. 12.345 at one place has point 2, so keep is 3,
        // and the next digit, '4', rounds it down to 12.3.
        const int keep = point + decimals;
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        // Below zero, even the first digit lies beyond the deciding place, so the value is under
        // half a unit: 0.004 at one place has keep -1 and becomes zero. A keep of exactly 0 must
        // go the other way, since 0.05 at one place rounds up to 0.1.
        if (keep < 0) {
            digits.clear();
        } else {
            const bool up = digits[static_cast<size_t>(keep)] >= '5';
            digits.resize(static_cast<size_t>(keep));
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                    --i;
                }
                if (i >= 0) {
                    ++digits[static_cast<size_t>(i)];
                } else {
                    // The carry ran off the front, so the number gains a digit and the point moves
                    // with it: 9.96 at one place goes from "99" to "00" to "100" with point 2,
                    // which is 10.
                    digits.insert(0, 1, '1');
                    ++point;
                }
            }
        }
        // Both the cut and the carry can leave zeros at the end: 1.04 at one place is cut to "10"
        // and has to become "1" again.
        Trim();
        if (digits.empty()) {
            negative = false;
        }
    }

    // Digits before the point, padded with the zeros that Trim removed: "12" with point 4 gives
    // "1200". Empty when the value is below 1, so callers decide whether to print a "0".
    std::string IntegerDigits() const {
        if (point <= 0) {
            return {};
        }
        std::string result = digits.substr(0, std::min(digits.size(), static_cast<size_t>(point)));
        result.append(static_cast<size_t>(point) - result.size(), '0');
        return result;
    }

    // Digits after the point, without padding at the end. A negative point stands for zeros
    // between the point and the first digit: "5" with point -1 gives "05".
    std::string FractionDigits() const {
        if (static_cast<int>(digits.size()) <= point) {
            return {};
        }
        if (point >= 0) {
            return digits.substr(static_cast<size_t>(point));
        }
        return std::string(static_cast<size_t>(-point), '0') + digits;
    }
};

// The largest 64-bit value has 20 digits, so the buffer cannot run out. The point is set to the
// full length before Trim, which then drops trailing zeros without changing the value.
DigitNumber FromUnsigned(uint64_t value, bool negative) {
    DigitNumber number;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    number.digits.assign(buffer, end);
    number.point = static_cast<int>(number.digits.size());
    number.negative = negative;
    number.Trim();
    if (number.IsZero()) {
        number.negative = false;
    }
    return number;
}

DigitNumber FromSigned(int64_t value) {
    // The negation is done in unsigned arithmetic, because the lowest int64_t has no positive
    // counterpart and negating it as signed would be undefined.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

DigitNumber FromDecimal(const Decimal& value) {
    DigitNumber number;
    // The text of the magnitude supplies the digits, so no binary rounding comes in: "12.50" gives
    // "1250" with point 2, and Trim leaves "125". Without a dot the point stands after the last
    // digit.
    number.digits = Decimal::Abs(value).ToString();
    const size_t dot = number.digits.find('.');
    number.point = static_cast<int>(dot == std::string::npos ? number.digits.size() : dot);
    if (dot != std::string::npos) {
        number.digits.erase(dot, 1);
    }
    number.negative = value.IsNegative();
    number.Trim();
    return number;
}

// A float is taken to 7 significant digits and a double to 15 before any further rounding.
template <class Real>
DigitNumber FromReal(Real value, int significantDigits) {
    DigitNumber number;
    // Catches negative zero too, which compares equal to 0 and so comes out without a sign.
    if (value == 0) {
        return number;
    }
    char buffer[64];
    // Scientific notation puts one digit before the point, so a precision of significantDigits - 1
    // yields exactly the digits asked for. 0.1f at 7 digits becomes "1.000000e-01", which hides
    // its binary error.
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                   std::chars_format::scientific, significantDigits - 1)
                         .ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            number.digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != end) {
        ++p;
        // from_chars does not accept a leading '+', so it has to be skipped or the exponent would
        // stay 0.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, end, exponent);
    }
    // The text reads d.ddd while DigitNumber means 0.dddd, hence one more: 1250 is written as 1.25
    // with exponent 3 and gets point 4.
    number.point = exponent + 1;
    number.negative = std::signbit(value);
    number.Trim();
    return number;
}

// Text for the values that have no decimal digits. ToText asks for it before FromReal, which needs
// a finite value, so these ignore the pattern.
template <class Real>
std::optional<std::string> NonFiniteText(Real value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

// General form at the given significant digits: fixed notation for exponents -4 to precision-1,
// otherwise "d.dddE+XX"; no trailing zeros.
std::string GeneralText(DigitNumber number, int precision) {
    if (number.IsZero()) {
        return "0";
    }
    const int exponent = number.point - 1;
    std::string out = number.negative ? "-" : "";
    // The digits are not rounded here; the caller has already cut them to precision. For a float
    // at 7 digits, 1234567 has exponent 6 and stays fixed, while 12345678 prints as
    // "1.234568E+07". On the small side 0.0001 stays fixed and 0.00001 prints as "1E-05".
    if (exponent >= -4 && exponent < precision) {
        const std::string integer = number.IntegerDigits();
        const std::string fraction = number.FractionDigits();
        out += integer.empty() ? "0" : integer;
        if (!fraction.empty()) {
            out += '.';
            out += fraction;
        }
        return out;
    }
    out += number.digits[0];
    if (number.digits.size() > 1) {
        out += '.';
        out.append(number.digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

// Puts a comma wherever the count of digits still to come is a multiple of three: "1234567" gets
// one before '2' and one before '5'. Expects bare digits without a sign.
std::string GroupThousands(const std::string& integer) {
    std::string out;
    const size_t length = integer.size();
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) {
            out += ',';
        }
        out += integer[i];
    }
    return out;
}

// A single ASCII letter followed by at most two digits, such as "P" or "P12". Anything else is
// read as a custom pattern, even "P123", whose characters are then copied as text.
bool IsStandardPattern(std::string_view pattern) {
    if (pattern.empty() ||
        !((pattern[0] >= 'A' && pattern[0] <= 'Z') || (pattern[0] >= 'a' && pattern[0] <= 'z'))) {
        return false;
    }
    return std::all_of(pattern.begin() + 1, pattern.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           pattern.size() <= 3;
}

[[noreturn]] void ThrowUnsupported(std::string_view pattern) {
    throw engine::ArgumentError("unsupported number pattern \"" + std::string(pattern) + "\"");
}

// "P" and "Pn": the value times 100 with n places (2 when omitted), digits grouped by three, the
// percent sign directly after the number as Japanese texts write it ("150%").
std::string PercentText(DigitNumber number, std::string_view pattern) {
    if (pattern[0] != 'P' && pattern[0] != 'p') {
        ThrowUnsupported(pattern);
    }
    const int decimals = pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : 2;
    // Zero has no digits to shift; moving its point would invent integer zeros ("00%").
    if (!number.IsZero()) {
        number.point += 2;
    }
    // Rounding has to follow the shift: 0.126 with "P0" gives "13%", while rounding first would
    // have left zero.
    number.RoundAt(decimals);
    std::string integer = number.IntegerDigits();
    std::string out = number.negative ? "-" : "";
    out += GroupThousands(integer.empty() ? "0" : integer);
    if (decimals > 0) {
        std::string fraction = number.FractionDigits();
        // After RoundAt the fraction holds at most decimals digits, so this subtraction cannot
        // wrap around. Trim took the trailing zeros off, and they are put back here: 0.5 with "P2"
        // gives "50.00%".
        fraction.append(static_cast<size_t>(decimals) - fraction.size(), '0');
        out += '.';
        out += fraction;
    }
    out += '%';
    return out;
}

// Splits a custom pattern at the ';' that are not quoted or escaped.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so neither an escaped ';' nor an escaped quote has
            // an effect.
            ++i;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest is added even when empty, so the result has at least one section and index 0 is
    // valid for CustomText. The sections are views into pattern and must not outlive it.
    sections.push_back(pattern.substr(start));
    return sections;
}

// The digit counts of one section, gathered before anything is written because rounding and right
// alignment depend on the totals. "#00.0#" has 3 integer places with at least 2 digits, and 2
// fraction places with at least 1.
struct SectionLayout {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;
    int percents = 0;
};

// Walks a section the way the emitter does, calling onLiteral for copied text and onPlaceholder
// for each '0' or '#' (with its side of the point) and onPoint for the first '.'.
template <class Literal, class Placeholder, class Point>
void WalkSection(std::string_view section, Literal onLiteral, Placeholder onPlaceholder, Point onPoint) {
    bool seenPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            // A quote left open runs to the end of the section instead of failing.
            const size_t close = section.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? section.size() : close;
            onLiteral(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < section.size()) {
                onLiteral(section.substr(i + 1, 1));
                ++i;
            }
        } else if (c == '0' || c == '#') {
            onPlaceholder(c, seenPoint);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            onPoint();
        } else {
            onLiteral(section.substr(i, 1));
        }
    }
}

SectionLayout ScanSection(std::string_view section) {
    SectionLayout layout;
    int firstIntegerZero = -1;
    WalkSection(
        section,
        [&](std::string_view literal) {
            if (literal == "%") {
                ++layout.percents;
            }
        },
        [&](char c, bool afterPoint) {
            if (afterPoint) {
                ++layout.fractionPlaceholders;
                if (c == '0') {
                    // The last '0' sets the minimum, so a '#' before it counts as required as
                    // well: ".#0" needs two digits.
                    layout.minFractionDigits = layout.fractionPlaceholders;
                }
            } else {
                if (c == '0' && firstIntegerZero < 0) {
                    firstIntegerZero = layout.integerPlaceholders;
                }
                ++layout.integerPlaceholders;
            }
        },
        [] {});
    if (firstIntegerZero >= 0) {
        // Integer digits are required from the first '0' up to the point, whatever follows it:
        // "0##" needs three, "##0" one.
        layout.minIntegerDigits = layout.integerPlaceholders - firstIntegerZero;
    }
    return layout;
}

std::string EmitSection(std::string_view section, const SectionLayout& layout, const DigitNumber& number,
                        bool writeSign) {
    std::string integer = number.IntegerDigits();
    // Pads to the required width, so 7 through "000" gives "007". A value below 1 has no integer
    // digits, so "#.0" prints 0.5 as ".5" while "0.0" prints "0.5".
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, static_cast<size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }
    const std::string fraction = number.FractionDigits();
    const int shownFraction = std::max(static_cast<int>(fraction.size()), layout.minFractionDigits);
    const int integerLength = static_cast<int>(integer.size());
    std::string out = writeSign && number.negative ? "-" : "";
    int integerIndex = 0;
    int fractionIndex = 0;
    bool integerWritten = false;
    // Covers sections such as ".0", where no placeholder would write the integer part: 12.5 prints
    // as "12.5". It runs only at the point, so a section of plain text shows just that text and no
    // number.
    auto writeIntegerWithoutPlaceholders = [&] {
        if (!integerWritten && layout.integerPlaceholders == 0) {
            out += integer;
            integerWritten = true;
        }
    };
    WalkSection(
        section, [&](std::string_view literal) { out += literal; },
        [&](char, bool afterPoint) {
            if (afterPoint) {
                if (fractionIndex < static_cast<int>(fraction.size())) {
                    out += fraction[static_cast<size_t>(fractionIndex)];
                } else if (fractionIndex < layout.minFractionDigits) {
                    out += '0';
                }
                ++fractionIndex;
                return;
            }
            // Placeholders align from the right; surplus leading digits go at the first one.
            const int digitIndex = integerLength - layout.integerPlaceholders + integerIndex;
            // 12345 through "0-00" has 5 digits for 3 places. The first place starts at digit
            // index 2 and takes "123", and the others follow with "45", giving "123-45". With
            // fewer digits than places the index is negative and the place stays blank.
            if (integerIndex == 0 && digitIndex > 0) {
                out.append(integer, 0, static_cast<size_t>(digitIndex) + 1);
            } else if (digitIndex >= 0) {
                out += integer[static_cast<size_t>(digitIndex)];
            }
            ++integerIndex;
            integerWritten = true;
        },
        [&] {
            writeIntegerWithoutPlaceholders();
            // The point appears only when a fraction digit will follow it, so 3 through "0.#"
            // prints "3" and not "3.".
            if (shownFraction > 0) {
                out += '.';
            }
        });
    return out;
}

// Custom patterns follow the usual sections rule: one section for every value; two for
// non-negative and negative; three for positive, negative and zero. The negative sections carry
// their own sign text, and a value that rounds to zero in its section moves to the zero section
// (to the first one when there is none). Only the first section prints "-" for a negative value.
// "0", "#", ".", quoted text, backslash escapes and "%" (times 100) are understood; every other
// character, ',' included, is copied as it is.
std::string CustomText(const DigitNumber& value, std::string_view pattern) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // A section that is absent or empty falls back to the first one, so "0;;zero" prints a
    // negative value through "0".
    auto sectionFor = [&](size_t wanted) -> size_t {
        if (wanted < sections.size() && !sections[wanted].empty()) {
            return wanted;
        }
        return 0;
    };
    size_t index = sectionFor(value.IsZero() ? 2 : (value.negative ? 1 : 0));
    DigitNumber number = value;
    SectionLayout layout = ScanSection(sections[index]);
    // Two passes are enough. The first tries the section chosen by sign; if the number rounds to
    // zero there, the second uses the zero section, where another zero ends the loop. -0.3 through
    // "0;(0);none" starts at "(0)", rounds to zero and prints "none".
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Starts again from the unrounded value, because the zero section may keep more places:
        // 0.3 through "0;-0;0.00" ends as "0.30".
        number = value;
        number.point += 2 * layout.percents;
        number.RoundAt(layout.fractionPlaceholders);
        if (!number.IsZero()) {
            break;
        }
        const size_t zeroIndex = sectionFor(2);
        if (zeroIndex == index) {
            break;
        }
        index = zeroIndex;
        layout = ScanSection(sections[index]);
    }
    // Past the first section the sign is the pattern's own business: -5 through "+#;-#;0" takes
    // its '-' from the second section's text, and a second sign would give "--5".
    if (index != 0) {
        number.negative = false;
    }
    return EmitSection(sections[index], layout, number, index == 0);
}

std::string NumberText(const DigitNumber& number, std::string_view pattern) {
    if (IsStandardPattern(pattern)) {
        return PercentText(number, pattern);
    }
    return CustomText(number, pattern);
}

} // namespace

std::string FormatArg::ToText(std::string_view pattern) const {
    // Text, characters and booleans ignore the pattern. Integers without a pattern skip
    // DigitNumber, while floating values pass through it either way, so that both forms start from
    // the same 7 or 15 digits.
    switch (mKind) {
    case Kind::Text:
        return std::string(mText);
    case Kind::Char:
        return std::string(1, mChar);
    case Kind::Bool:
        return mBool ? "True" : "False";
    case Kind::Signed:
        return pattern.empty() ? std::to_string(mSigned) : NumberText(FromSigned(mSigned), pattern);
    case Kind::Unsigned:
        return pattern.empty() ? std::to_string(mUnsigned)
                               : NumberText(FromUnsigned(mUnsigned, false), pattern);
    case Kind::Decimal:
        return pattern.empty() ? mDecimal.ToString() : NumberText(FromDecimal(mDecimal), pattern);
    case Kind::Float:
        if (auto text = NonFiniteText(mFloat)) {
            return *text;
        }
        return pattern.empty() ? GeneralText(FromReal(mFloat, 7), 7)
                               : NumberText(FromReal(mFloat, 7), pattern);
    case Kind::Double:
        if (auto text = NonFiniteText(mDouble)) {
            return *text;
        }
        return pattern.empty() ? GeneralText(FromReal(mDouble, 15), 15)
                               : NumberText(FromReal(mDouble, 15), pattern);
    }
    return {};
}

std::string StringFormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A lone '}' is copied as it stands, and a doubled one is taken as a pair so that it
        // prints once.
        if (c == '}') {
            out += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        const size_t nextOpen = format.find('{', i + 1);
        // This brace opens no placeholder, as it has no end or another '{' comes first. Only the
        // brace itself is copied, so the scan still finds what follows: "{a {0}" prints "{a " and
        // then the first argument.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            out += c;
            ++i;
            continue;
        }
        const std::string_view placeholder = format.substr(i, close - i + 1);
        const std::string_view body = format.substr(i + 1, close - i - 1);
        // Only the first colon separates, so a pattern may contain further ones.
        const size_t colon = body.find(':');
        const std::string_view indexText = body.substr(0, colon);
        const std::string_view pattern =
            colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be digits: "{0 }" and "{-1}" fail here, and so does a number
        // too large for size_t.
        const bool validIndex = !indexText.empty() && parsed.ec == std::errc() &&
                                parsed.ptr == indexText.data() + indexText.size();
        bool written = false;
        if (validIndex && index < args.size()) {
            // ToText returns before anything is appended, so when it throws, out holds no partial
            // text and the whole placeholder can be copied instead.
            try {
                out += args[index].ToText(pattern);
                written = true;
            } catch (const engine::GameError&) {}
        }
        if (!written) {
            out += placeholder;
        }
        i = close + 1;
    }
    return out;
}
