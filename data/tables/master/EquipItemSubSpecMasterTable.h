#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class EquipItemSubSpecMasterTable : public AbstractDbTable<EquipItemSubSpecMasterData> {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";

    explicit EquipItemSubSpecMasterTable(SqliteDatabase& db);

    void Update(const EquipItemSubSpecMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
