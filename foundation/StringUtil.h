#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameError.h"
#include "foundation/Define.h"

// A stored number list holds a part that is not a number.
class NumberFormatError : public engine::GameError {
public:
    explicit NumberFormatError(const std::string& what) : engine::GameError(what) {}
};

class StringUtil {
public:
    // Splits at every `token`, skips empty parts and parses the rest as decimal integers (blanks
    // around a part and a leading sign allowed). A part that is not a number throws
    // NumberFormatError, as does one out of range.
    static std::vector<int> ParseNumsArrayStringToIntList(std::string_view nums,
                                                          char token = Define::CHAR_PERIOD);
    static std::vector<int64_t> ParseNumsArrayStringToLongList(std::string_view nums,
                                                               char token = Define::CHAR_PERIOD);
    static std::string ParseNumsArrayToString(const std::vector<int>& nums);

    // num while it is below 10^digits, else "+" and 10^digits − 1 (digits 4: "+9999").
    static std::string RoundNum(int digits, int64_t num);

    // "+5", "-5", "0".
    static std::string AddNumCode(int num);
    static std::string AddNumCode(int64_t num);

    // Lengths count UTF-16 units, as the game's texts were measured: CountChar(s, c) is the number
    // of occurrences of c; CountChar(s, value) the occurrences times the length of value.
    static int CountChar(std::string_view s, char32_t c);
    static int CountChar(std::string_view s, std::string_view value);
    // Line feeds + 1.
    static int CountLine(std::string_view s);
};
