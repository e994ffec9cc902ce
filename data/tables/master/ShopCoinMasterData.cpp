/*
 * Ties the ShopCoinMaster columns to ShopCoinMasterData and registers the table class for them;
 * reading and printing a row use the same mapping.
 */
#include "data/tables/master/ShopCoinMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

// The object is built at start-up and not named again in this file; removing it would drop the
// registration.
static const TableRegistration<ShopCoinMasterTable> TABLE;

const TableSchema<ShopCoinMasterData>& ShopCoinMasterData::Schema() {
    static const TableSchema<ShopCoinMasterData> schema("ShopCoinMaster", COL_ID,
                                                        {
                                                            {COL_ID, &ShopCoinMasterData::id},
                                                            {COL_ITEMID, &ShopCoinMasterData::itemId},
                                                            {COL_PRICE, &ShopCoinMasterData::price},
                                                            {COL_NUM, &ShopCoinMasterData::num},
                                                        });
    return schema;
}

void ShopCoinMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ShopCoinMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
