#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/EquipItemMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class EquipItemMasterTable : public AbstractDbTable<EquipItemMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_FIXEDOPTIONID = "fixedOptionId";
    static constexpr const char* COL_FIXEDOPTIONVALUE = "fixedOptionValue";
    static constexpr const char* COL_BASEPRICES = "basePrices";
    static constexpr const char* COL_DROPFLG = "dropFlg";

    explicit EquipItemMasterTable(SqliteDatabase& db);

    void Update(const EquipItemMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    std::vector<EquipItemMasterData> SelectFromItemClass(int cls, bool onlyDropable);
};
