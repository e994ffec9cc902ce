#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class EquipItemFixedMaterialMasterTable : public AbstractDbTable<EquipItemFixedMaterialMasterData> {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_MATERIALID = "materialId";

    explicit EquipItemFixedMaterialMasterTable(SqliteDatabase& db);

    void Update(const EquipItemFixedMaterialMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
