/*
 * Turns separated number lists into integer vectors and back, formats numbers for display and
 * measures UTF-8 text. Both list parsers share one template that cuts the text at the separator
 * and hands each non-empty part to a strict number parser, so one bad part fails the whole call.
 * The character counters search the UTF-8 bytes but weight the hits by their UTF-16 length.
 * Nothing is kept between calls.
 */
#include "foundation/StringUtil.h"

#include <charconv>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

template <class T>
T ParsePart(std::string_view part) {
    std::string_view s = part;
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    // from_chars takes '-' but not '+'; a '+' followed by another sign must still fail.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') s = {};
    }
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // Stopping short of the end is a failure too: "12x" yields 12 but leaves the x, and "1 2"
    // fails the same way. A value outside T's range is reported through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        throw NumberFormatError("not a number in list: \"" + std::string(part) + "\"");
    }
    return value;
}

template <class T>
std::vector<T> ParseList(std::string_view nums, char token) {
    std::vector<T> result;
    size_t start = 0;
    while (start <= nums.size()) {
        size_t end = nums.find(token, start);
        if (end == std::string_view::npos) end = nums.size();
        std::string_view part = nums.substr(start, end - start);
        // With '.' as token, "3.-4..5" gives 3, -4 and 5. A part of blanks only is not empty, so
        // it reaches ParsePart and throws.
        if (!part.empty()) result.push_back(ParsePart<T>(part));
        // Steps over the token; after the last part this is size + 1, which ends the loop.
        start = end + 1;
    }
    return result;
}

// Number of UTF-16 units of a UTF-8 text: four-byte sequences become surrogate pairs.
int Utf16Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) {
        // Continuation bytes (10xxxxxx) add nothing, so a character is counted once, at its lead
        // byte.
        if ((c & 0xC0) != 0x80) n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

// The lead byte's high bits give the sequence length and each later byte carries six bits: U+3042
// becomes E3 81 82.
std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Hits do not overlap: "aa" occurs once in "aaa". value must not be empty, or pos would stop
// advancing and the loop would not end.
int CountOccurrences(std::string_view s, std::string_view value) {
    int n = 0;
    size_t pos = 0;
    while ((pos = s.find(value, pos)) != std::string_view::npos) {
        ++n;
        pos += value.size();
    }
    return n;
}

} // namespace

std::vector<int> StringUtil::ParseNumsArrayStringToIntList(std::string_view nums, char token) {
    return ParseList<int>(nums, token);
}

std::vector<int64_t> StringUtil::ParseNumsArrayStringToLongList(std::string_view nums, char token) {
    return ParseList<int64_t>(nums, token);
}

std::string StringUtil::ParseNumsArrayToString(const std::vector<int>& nums) {
    std::string out;
    for (size_t i = 0; i < nums.size(); ++i) {
        if (i > 0) out += Define::PERIOD;
        out += std::to_string(nums[i]);
    }
    return out;
}

std::string StringUtil::RoundNum(int digits, int64_t num) {
    if (digits < 0) throw engine::ArgumentError("RoundNum: negative digit count");
    // 10^19 exceeds every 64-bit value, so from 19 digits on every number is shown as it is.
    if (digits >= 19) return std::to_string(num);
    int64_t limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    // Negative numbers are below every limit and appear in full. With digits 2, 99 stays "99" and
    // 100 becomes "+99".
    if (num < limit) return std::to_string(num);
    return "+" + std::to_string(limit - 1);
}

std::string StringUtil::AddNumCode(int num) { return AddNumCode(static_cast<int64_t>(num)); }

std::string StringUtil::AddNumCode(int64_t num) {
    // to_string prints the sign of negatives itself, so the most negative value needs no negation.
    if (num > 0) return "+" + std::to_string(num);
    return std::to_string(num);
}

int StringUtil::CountChar(std::string_view s, char32_t c) {
    std::string encoded = EncodeUtf8(c);
    return CountOccurrences(s, encoded) * Utf16Length(encoded);
}

int StringUtil::CountChar(std::string_view s, std::string_view value) {
    if (value.empty()) throw engine::ArgumentError("CountChar: empty value");
    return CountOccurrences(s, value) * Utf16Length(value);
}

int StringUtil::CountLine(std::string_view s) {
    int n = 1;
    for (char c : s) {
        if (c == Define::CHAR_ENTER) ++n;
    }
    return n;
}
