#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/ShopCoinMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class ShopCoinMasterTable : public AbstractDbTable<ShopCoinMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_PRICE = "price";
    static constexpr const char* COL_NUM = "num";

    explicit ShopCoinMasterTable(SqliteDatabase& db);

    void Update(const ShopCoinMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
