#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/GameTransactionData.h"

#include <memory>

// The one game-state row (id 1), read once and kept: every reader shares the cached record,
// changes it in memory and writes it back with Update().
class GameTransactionTable : public AbstractDbTable<GameTransactionData> {
public:
    static constexpr int GAME_ROW_ID = 1;

    explicit GameTransactionTable(SqliteDatabase& db);

    // The shared record, read on the first call. A missing row throws MissingTransactionRowError
    // and is looked for again on the next call.
    GameTransactionData& GetData();
    // Writes the shared record; throws engine::GameError while nothing has been read.
    void Update();
    // The write of one record; it does not touch the shared record.
    void Update(const GameTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

private:
    std::unique_ptr<GameTransactionData> mCache;
};
