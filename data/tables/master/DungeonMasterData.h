/*
 * Describes a DungeonMaster row together with a read-only table type for it. The column constants
 * feed the schema, and the schema in turn fills and prints the fields.
 */
#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class DungeonMasterData {
public:
    // Used as the schema's column names, so changing a string here changes which database column
    // is read.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_DUNGEONSUBID = "dungeonSubId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_REWARDKIND = "rewardKind";
    static constexpr const char* COL_REWARDID = "rewardId";
    static constexpr const char* COL_REWARDITEMNUM = "rewardItemNum";
    static constexpr const char* COL_DROPITEMINFOID = "dropItemInfoId";
    static constexpr const char* COL_EXCEPTIONMONSTERIDS = "exceptionMonsterIds";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int dungeonSubId = 0;
    int level = 0;
    int floor = 0;
    int bossId = 0;
    int rewardKind = 0;
    int rewardId = 0;
    int rewardItemNum = 0;
    int dropItemInfoId = 0;
    // Kept as the raw column text; splitting it into separate ids is left to the code that uses
    // it.
    std::string exceptionMonsterIds;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    // Returns an independent object: the fields are ints and a std::string, so editing the copy
    // leaves the source row unchanged.
    DungeonMasterData Copy() const { return *this; }

    static const TableSchema<DungeonMasterData>& Schema();
};

// Read-only; no queries of its own.
class DungeonMasterTable final : public MasterTable<DungeonMasterData> {
public:
    using MasterTable::MasterTable;
};
