/*
 * Registers the chip table and selects its rows by kind.
 */
#include "data/tables/master/ItemChipMasterTable.h"

#include "data/GameTables.h"

static const TableRegistration<ItemChipMasterTable> TABLE;

std::vector<ItemChipMasterData> ItemChipMasterTable::SelectFromItemKind(int kind) {
    // Selects all columns because PutData zeroes or empties fields whose column is absent.
    return ReadAll(mDb.ExecuteQuery("SELECT * FROM ItemChipMaster WHERE kind = ? ORDER BY id;", {kind}));
}
