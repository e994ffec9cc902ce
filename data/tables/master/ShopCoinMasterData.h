#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class ShopCoinMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_PRICE = "price";
    static constexpr const char* COL_NUM = "num";

    int id = 0;
    int itemId = 0;
    int price = 0;
    int num = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ShopCoinMasterData>& Schema();
};

// Read-only; no queries of its own.
class ShopCoinMasterTable final : public MasterTable<ShopCoinMasterData> {
public:
    using MasterTable::MasterTable;
};
