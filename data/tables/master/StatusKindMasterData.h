#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class StatusKindMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_POSITIVEFLG = "positiveFlg";
    static constexpr const char* COL_CORRECTABLEFLG = "correctAbleFlg";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int kind = 0;
    bool positiveFlg = false;
    bool correctAbleFlg = false;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<StatusKindMasterData>& Schema();
};

// Read-only; no queries of its own.
class StatusKindMasterTable final : public MasterTable<StatusKindMasterData> {
public:
    using MasterTable::MasterTable;
};
