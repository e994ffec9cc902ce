#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One bound statement parameter. The constructors follow the storage rules, so the C++ type of a
// value decides how it is stored: int as INTEGER, bool as INTEGER 1 or 0, int64_t as its decimal
// text (64-bit columns are TEXT so SQLite never narrows them), text as TEXT, nullptr as NULL.
class DbParam {
public:
    DbParam(std::nullptr_t) {}
    DbParam(int value) : mValue(static_cast<int64_t>(value)) {}
    DbParam(bool value) : mValue(static_cast<int64_t>(value ? 1 : 0)) {}
    DbParam(int64_t value) : mValue(std::to_string(value)) {}
    DbParam(std::string value) : mValue(std::move(value)) {}
    DbParam(std::string_view value) : mValue(std::string(value)) {}
    DbParam(const char* value) : mValue(std::string(value)) {}

    // A value stored as an INTEGER although it does not fit 32 bits (a sum compared in a query).
    static DbParam Integer(int64_t value) {
        DbParam param(nullptr);
        param.mValue = value;
        return param;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    const int64_t* AsInteger() const { return std::get_if<int64_t>(&mValue); }
    const std::string* AsText() const { return std::get_if<std::string>(&mValue); }

private:
    std::variant<std::monostate, int64_t, std::string> mValue;
};
