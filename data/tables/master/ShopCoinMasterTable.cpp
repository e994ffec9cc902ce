/*
 * Connects the ShopCoinMaster schema to the base class and makes Update and MargeData no-ops.
 */
#include "data/tables/master/ShopCoinMasterTable.h"

ShopCoinMasterTable::ShopCoinMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, ShopCoinMasterData::Schema()) {}

void ShopCoinMasterTable::Update(const ShopCoinMasterData&) {}

void ShopCoinMasterTable::MargeData(int, int, SqliteDatabase&) {}
