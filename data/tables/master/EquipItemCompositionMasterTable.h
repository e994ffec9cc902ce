#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/EquipItemCompositionMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class EquipItemCompositionMasterTable : public AbstractDbTable<EquipItemCompositionMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_NEEDITEMIDS = "needItemIds";

    explicit EquipItemCompositionMasterTable(SqliteDatabase& db);

    void Update(const EquipItemCompositionMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
