#pragma once

#include "data/tables/player/OwnedItemTransactionTable.h"
#include "data/tables/player/SkillChipTransactionData.h"

#include <optional>
#include <vector>

// The owned skill chips, one row each, ids dense from 1; slotId is the skill slot 1 to 3.
class SkillChipTransactionTable : public OwnedItemTransactionTable<SkillChipTransactionData> {
public:
    explicit SkillChipTransactionTable(SqliteDatabase& db);

    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    SkillChipMasterData PutMasterData(const DataRow& row) const;

    // Listed by the master's kind, placed chips first, each group oldest first.
    std::vector<SkillChipTransactionData> SelectFromItemKind(int kind);
    std::vector<SkillChipTransactionData> SelectFromMasterId(int masterId);
    std::vector<SkillChipTransactionData> SelectEquipItems();
    std::optional<SkillChipTransactionData> SelectFromSlotId(int slotId);

    // No limit: the records get their ids and date stamps in place.
    void AddNewRecord(SkillChipTransactionData& record);
    void AddNewRecords(std::vector<SkillChipTransactionData>& records);

private:
    std::vector<SkillChipTransactionData> SelectJoined(const std::string& condition,
                                                       const std::vector<DbParam>& values);
};
