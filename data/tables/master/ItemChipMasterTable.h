#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/ItemChipMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class ItemChipMasterTable : public AbstractDbTable<ItemChipMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_ADDSTATEID = "addStateId";
    static constexpr const char* COL_ADDSTATEINVOKERATE = "addStateInvokeRate";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_ATKNUM = "atkNum";
    static constexpr const char* COL_AVAILABLETIME = "availableTime";
    static constexpr const char* COL_USEMATERIALS = "useMaterials";
    static constexpr const char* COL_COOLTIME = "coolTime";
    static constexpr const char* COL_BASEPRICES = "basePrices";
    static constexpr const char* COL_BASENEEDCHIPIDS = "baseNeedChipIds";
    static constexpr const char* COL_BASENEEDCHIPLEVELS = "baseNeedChipLevels";
    static constexpr const char* COL_POWERUPABLEFLG = "powerUpAbleFlg";

    explicit ItemChipMasterTable(SqliteDatabase& db);

    void Update(const ItemChipMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    std::vector<ItemChipMasterData> SelectFromItemKind(int kind);
};
