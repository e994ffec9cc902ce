/*
 * Declares a table of PassiveSkillMaster rows whose overrides for writing and merging have empty
 * bodies.
 */
#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/PassiveSkillMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class PassiveSkillMasterTable : public AbstractDbTable<PassiveSkillMasterData> {
public:
    // These repeat the names in PassiveSkillMasterData; the schema is built from the names there,
    // so a renamed column must be changed in both.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_MAXLEVEL = "maxLevel";

    explicit PassiveSkillMasterTable(SqliteDatabase& db);

    void Update(const PassiveSkillMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
