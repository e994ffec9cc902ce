#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class ShopCoinMasterData {
public:
    int id = 0;
    int itemId = 0;
    int price = 0;
    int num = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ShopCoinMasterData>& Schema();
};
