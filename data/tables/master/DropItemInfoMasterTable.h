/*
 * Declares schema-based access to DropItemInfoMaster rows, with the write and merge hooks
 * overridden as no-ops.
 */
#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/DropItemInfoMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class DropItemInfoMasterTable : public AbstractDbTable<DropItemInfoMasterData> {
public:
    // The schema uses the equal constants in DropItemInfoMasterData, so a renamed column must be
    // changed in both classes.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_EQUIPITEMDROPRATE = "equipItemDropRate";
    static constexpr const char* COL_EQUIPITEMDROPCLASSES = "equipItemDropClasses";
    static constexpr const char* COL_ELEMENTMATERIALDROPRATES = "elementMaterialDropRates";
    static constexpr const char* COL_POWERUPITEMDROPRATE = "powerUpItemDropRate";

    explicit DropItemInfoMasterTable(SqliteDatabase& db);

    // Gives no sign that the data was discarded.
    void Update(const DropItemInfoMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
