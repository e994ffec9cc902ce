#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/DungeonClearTransactionData.h"

#include <optional>
#include <vector>

// One row per stage. The reads join the stage's master rows, so a row whose stage or monster pool
// is missing from the master tables is not returned (it still counts in SumTotalNum).
class DungeonClearTransactionTable : public AbstractDbTable<DungeonClearTransactionData> {
public:
    explicit DungeonClearTransactionTable(SqliteDatabase& db);

    std::optional<DungeonClearTransactionData> SelectFromPrimaryKey(int id) override;
    std::vector<DungeonClearTransactionData> SelectAll() override;
    std::vector<DungeonClearTransactionData> SelectOnlyReleased();
    std::vector<DungeonClearTransactionData> SelectOnlyCleared();
    int SumTotalNum();

    DungeonMasterData PutMasterData(const DataRow& row) const;
    DungeonSubMasterData PutSubData(const DataRow& row) const;

    void Update(const DungeonClearTransactionData& data) override;
    // Carries over only the old rows whose stages the old file's master tables know.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

private:
    std::vector<DungeonClearTransactionData> SelectJoined(const std::string& condition,
                                                          const std::vector<DbParam>& values);
};
