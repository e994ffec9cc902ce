/*
 * Builds a row by pairing each value with the column at the same position, so values must come in
 * the order of mColumns.
 */
#include "data/DataTable.h"

#include "engine/core/GameError.h"

void DataTable::AddRow(std::vector<DbValue> values)
{
    // Checked first, so a mismatch leaves mRows unchanged.
    if (values.size() != mColumns.size()) {
        throw engine::ArgumentError("The number of values in the row must match the number of column");
    }
    DataRow row;
    for (std::size_t i = 0; i < values.size(); ++i) {
        row.Set(mColumns[i], std::move(values[i]));
    }
    mRows.push_back(std::move(row));
}
