#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A value as SQLite returned it: NULL, INTEGER (always 64-bit here; readers narrow with a check),
// REAL, TEXT (UTF-8) or BLOB.
using DbValue = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// One result row: column name to value, one entry per distinct name.
class DataRow {
public:
    // nullptr when the row has no column of that name.
    const DbValue* Find(std::string_view column) const;
    // Adds the column or replaces its value, so of two result columns with one name the later wins.
    void Set(std::string_view column, DbValue value);

    const std::vector<std::pair<std::string, DbValue>>& Entries() const { return mEntries; }

private:
    friend class DataTable;
    std::vector<std::pair<std::string, DbValue>> mEntries;
};
