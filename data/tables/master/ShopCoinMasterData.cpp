#include "data/tables/master/ShopCoinMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<ShopCoinMasterData>& ShopCoinMasterData::Schema() {
    static const TableSchema<ShopCoinMasterData> schema("ShopCoinMaster", "id",
                                                        {
                                                            {"id", &ShopCoinMasterData::id},
                                                            {"itemId", &ShopCoinMasterData::itemId},
                                                            {"price", &ShopCoinMasterData::price},
                                                            {"num", &ShopCoinMasterData::num},
                                                        });
    return schema;
}

void ShopCoinMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ShopCoinMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
