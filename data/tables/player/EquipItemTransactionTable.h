#pragma once

#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/OwnedItemTransactionTable.h"

#include <vector>

// The player's equipment, one row per piece, ids dense from 1. The list reads join each row with
// its master row and, where there is one, its sub-spec row.
class EquipItemTransactionTable : public OwnedItemTransactionTable<EquipItemTransactionData> {
public:
    explicit EquipItemTransactionTable(SqliteDatabase& db);

    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    EquipItemMasterData PutMasterData(const DataRow& row) const;
    EquipItemSubSpecMasterData PutSubData(const DataRow& row) const;

    // Worn items first, then each group oldest first.
    std::vector<EquipItemTransactionData> SelectFromItemKind(int kind);
    std::vector<EquipItemTransactionData> SelectFromMasterId(int masterId);
    std::vector<EquipItemTransactionData> SelectNowEquip();
    int SelectCountFromKind(int kind);

    // Adds under the per-kind limit (Define::MAX_LIST_ITEM_NUM, asked afresh per record) unless
    // force is set. Added records get their id and date stamp in place; the rest are returned,
    // unchanged, in their order. Every record must carry its masterData.
    std::vector<EquipItemTransactionData> AddNewRecords(std::vector<EquipItemTransactionData>& records,
                                                        bool force);
    std::vector<EquipItemTransactionData> AddNewRecord(EquipItemTransactionData& record);
    std::vector<EquipItemTransactionData> AddNewRecordNonLimit(EquipItemTransactionData& record);

private:
    std::vector<EquipItemTransactionData> SelectJoined(const std::string& condition,
                                                       const std::vector<DbParam>& values);
};
