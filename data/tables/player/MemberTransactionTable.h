#pragma once

#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/OwnedItemTransactionTable.h"

#include <optional>
#include <vector>

// The recruited party members, one row each, ids dense from 1; slotId is the party slot 1 to 3.
class MemberTransactionTable : public OwnedItemTransactionTable<MemberTransactionData> {
public:
    explicit MemberTransactionTable(SqliteDatabase& db);

    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    MemberMasterData PutMasterData(const DataRow& row) const;

    // Listed by the master's class, placed members first, each group oldest first.
    std::vector<MemberTransactionData> SelectFromItemClass(int kind);
    std::vector<MemberTransactionData> SelectFromMasterId(int masterId);
    std::vector<MemberTransactionData> SelectEquipItems();
    std::optional<MemberTransactionData> SelectFromSlotId(int slotId);

    // No limit: the records get their ids and date stamps in place.
    void AddNewRecord(MemberTransactionData& record);
    void AddNewRecords(std::vector<MemberTransactionData>& records);

private:
    std::vector<MemberTransactionData> SelectJoined(const std::string& condition,
                                                    const std::vector<DbParam>& values);
};
