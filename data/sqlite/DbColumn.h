#pragma once

#include "data/sqlite/DataRow.h"

#include <cstdint>
#include <string>
#include <string_view>

// Typed readers of one column of a result row. Only a missing row, a missing column or NULL fall
// back to the default; a value of the wrong type or a bad number raises DbValueError.
class DbColumn {
public:
    // INTEGER narrowed to 32 bits; a value outside that range raises instead of losing its upper bits.
    static int GetIntValue(const DataRow* row, std::string_view key, int defVal = 0);
    // INTEGER at full width, for sums and counts that may pass 32 bits.
    static int64_t GetInt64Value(const DataRow* row, std::string_view key, int64_t defVal = 0);
    // True only for the INTEGER 1.
    static bool GetBoolValue(const DataRow* row, std::string_view key, bool defVal = false);
    static std::string GetStringValue(const DataRow* row, std::string_view key, std::string defVal = {});
    // A 64-bit quantity kept as decimal text; the empty text gives defVal.
    static int64_t GetLongValue(const DataRow* row, std::string_view key, int defVal = 0);

    static int GetIntValue(const DataRow& row, std::string_view key, int defVal = 0) {
        return GetIntValue(&row, key, defVal);
    }
    static int64_t GetInt64Value(const DataRow& row, std::string_view key, int64_t defVal = 0) {
        return GetInt64Value(&row, key, defVal);
    }
    static bool GetBoolValue(const DataRow& row, std::string_view key, bool defVal = false) {
        return GetBoolValue(&row, key, defVal);
    }
    static std::string GetStringValue(const DataRow& row, std::string_view key, std::string defVal = {}) {
        return GetStringValue(&row, key, std::move(defVal));
    }
    static int64_t GetLongValue(const DataRow& row, std::string_view key, int defVal = 0) {
        return GetLongValue(&row, key, defVal);
    }

    // Decimal 64-bit integer with surrounding blanks and one leading sign allowed.
    static int64_t ParseLong(std::string_view text);
};
