/*
 * A two-column record, id and num, with both fields starting at zero and a shared schema
 * describing them.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

// A player row.
class TotalOptionTransactionData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NUM = "num";

    int id = 0;
    int num = 0;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<TotalOptionTransactionData>& Schema();
};
