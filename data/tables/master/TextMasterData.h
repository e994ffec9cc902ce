#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class TextMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_DEFINE = "define";

    int id = 0;
    std::string define;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<TextMasterData>& Schema();
};

// Read-only; no queries of its own.
class TextMasterTable final : public MasterTable<TextMasterData> {
public:
    using MasterTable::MasterTable;
};
