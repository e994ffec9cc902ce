#include "data/sqlite/DataTable.h"

#include "engine/core/GameError.h"

#include <unordered_set>

DataTable::DataTable(std::vector<std::string> columns) : mColumns(std::move(columns)) {
    std::unordered_set<std::string_view> seen;
    for (const auto& name : mColumns) {
        if (!seen.insert(name).second) {
            mDistinctColumns = false;
        }
    }
}

void DataTable::AddRow(std::vector<DbValue> values) {
    if (values.size() != mColumns.size()) {
        throw engine::ArgumentError("The number of values in the row must match the number of column");
    }
    DataRow row;
    if (mDistinctColumns) {
        row.mEntries.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            row.mEntries.emplace_back(mColumns[i], std::move(values[i]));
        }
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) {
            row.Set(mColumns[i], std::move(values[i]));
        }
    }
    mRows.push_back(std::move(row));
}
