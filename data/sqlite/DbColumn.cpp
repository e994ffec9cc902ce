#include "data/sqlite/DbColumn.h"

#include "data/sqlite/DbValueError.h"

#include <limits>

namespace {

const DbValue* Lookup(const DataRow* row, std::string_view key) {
    if (row == nullptr) {
        return nullptr;
    }
    const DbValue* value = row->Find(key);
    if (value == nullptr || std::holds_alternative<std::monostate>(*value)) {
        return nullptr;
    }
    return value;
}

[[noreturn]] void ThrowCast(std::string_view key, const char* wanted) {
    throw DbValueError(DbValueError::Reason::InvalidCast,
                       "column " + std::string(key) + " does not hold " + wanted);
}

int64_t IntegerOf(const DbValue& value, std::string_view key) {
    const int64_t* integer = std::get_if<int64_t>(&value);
    if (integer == nullptr) {
        ThrowCast(key, "an integer");
    }
    return *integer;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

} // namespace

int DbColumn::GetIntValue(const DataRow* row, std::string_view key, int defVal) {
    const DbValue* value = Lookup(row, key);
    if (value == nullptr) {
        return defVal;
    }
    int64_t integer = IntegerOf(*value, key);
    if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max()) {
        throw DbValueError(DbValueError::Reason::Overflow, "column " + std::string(key) + " holds " +
                                                               std::to_string(integer) + ", outside 32 bits");
    }
    return static_cast<int>(integer);
}

int64_t DbColumn::GetInt64Value(const DataRow* row, std::string_view key, int64_t defVal) {
    const DbValue* value = Lookup(row, key);
    return value == nullptr ? defVal : IntegerOf(*value, key);
}

bool DbColumn::GetBoolValue(const DataRow* row, std::string_view key, bool defVal) {
    const DbValue* value = Lookup(row, key);
    return value == nullptr ? defVal : IntegerOf(*value, key) == 1;
}

std::string DbColumn::GetStringValue(const DataRow* row, std::string_view key, std::string defVal) {
    const DbValue* value = Lookup(row, key);
    if (value == nullptr) {
        return defVal;
    }
    const std::string* text = std::get_if<std::string>(value);
    if (text == nullptr) {
        ThrowCast(key, "a text");
    }
    return *text;
}

int64_t DbColumn::GetLongValue(const DataRow* row, std::string_view key, int defVal) {
    std::string text = GetStringValue(row, key);
    if (text.empty()) {
        return defVal;
    }
    return ParseLong(text);
}

int64_t DbColumn::ParseLong(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && IsBlank(rest.back())) {
        rest.remove_suffix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    bool digitsOnly = !rest.empty();
    for (char c : rest) {
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    }
    if (!digitsOnly) {
        throw DbValueError(DbValueError::Reason::Format,
                           "\"" + std::string(text) + "\" is not a decimal integer");
    }
    // Accumulating toward the negative side reaches the smallest value without overflowing.
    int64_t value = 0;
    for (char c : rest) {
        int digit = c - '0';
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) {
            throw DbValueError(DbValueError::Reason::Overflow,
                               "\"" + std::string(text) + "\" is outside 64 bits");
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == std::numeric_limits<int64_t>::min()) {
            throw DbValueError(DbValueError::Reason::Overflow,
                               "\"" + std::string(text) + "\" is outside 64 bits");
        }
        value = -value;
    }
    return value;
}
