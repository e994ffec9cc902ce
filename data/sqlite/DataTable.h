#pragma once

#include "data/sqlite/DataRow.h"

#include <cstddef>
#include <string>
#include <vector>

// One query result: the column names in result order and every row in the order SQLite gave them.
class DataTable {
public:
    explicit DataTable(std::vector<std::string> columns = {});

    const std::vector<std::string>& Columns() const { return mColumns; }
    const std::vector<DataRow>& Rows() const { return mRows; }
    std::vector<DataRow>& Rows() { return mRows; }
    const DataRow& operator[](std::size_t index) const { return mRows.at(index); }
    std::size_t RowCount() const { return mRows.size(); }

    // Pairs the values with the column names in order; the counts must match.
    void AddRow(std::vector<DbValue> values);

private:
    std::vector<std::string> mColumns;
    std::vector<DataRow> mRows;
    // With distinct names (the usual case) a row is built by appending, without a search per cell.
    bool mDistinctColumns = true;
};
