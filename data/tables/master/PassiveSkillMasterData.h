#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class PassiveSkillMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_MAXLEVEL = "maxLevel";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int specKind = 0;
    int specValue = 0;
    int maxLevel = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    PassiveSkillMasterData Copy() const { return *this; }

    static const TableSchema<PassiveSkillMasterData>& Schema();
};

// Read-only; no queries of its own.
class PassiveSkillMasterTable final : public MasterTable<PassiveSkillMasterData> {
public:
    using MasterTable::MasterTable;
};
