#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/QuestTransactionData.h"

#include <optional>
#include <string>
#include <vector>

// The quests on offer now, one row per quest. Dates are game-clock times that SQLite's datetime()
// reads; expiry and ordering are computed with it.
class QuestTransactionTable : public AbstractDbTable<QuestTransactionData> {
public:
    static constexpr int ORDER_BY_OCCER_DATE = 0;
    static constexpr int ORDER_BY_FINISH_DATE = 1;

    explicit QuestTransactionTable(SqliteDatabase& db);

    // The offer with its quest and monster-pool master records; none when either master row is missing.
    std::optional<QuestTransactionData> SelectFromPrimaryKey(int id) override;
    // Every offer with its master records, ascending by finishDate (flg 1) or occerDate (flg 0);
    // an unreadable date sorts first.
    std::vector<QuestTransactionData> SelectAllWithOrder(int flg);
    // Deletes the offers whose finishDate is at or before nowTime; an unreadable date is kept.
    void RemoveExpiredQuest(const std::string& nowTime);

    QuestMasterData PutMasterData(const DataRow& row) const;
    DungeonSubMasterData PutDungeonSubData(const DataRow& row) const;

    void Update(const QuestTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

private:
    std::vector<QuestTransactionData> SelectJoined(const std::string& condition,
                                                   const std::vector<DbParam>& values);
};
