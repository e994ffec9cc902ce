#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class PassiveSkillMasterData {
public:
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
