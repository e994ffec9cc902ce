#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/SkillChipCustomizeMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class SkillChipCustomizeMasterTable : public AbstractDbTable<SkillChipCustomizeMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_WEIGHT = "weight";

    explicit SkillChipCustomizeMasterTable(SqliteDatabase& db);

    void Update(const SkillChipCustomizeMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    int SumWeight();
};
