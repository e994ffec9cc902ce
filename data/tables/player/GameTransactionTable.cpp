/*
 * Reads the game-state row on the first GetData and hands out that same object from then on, so
 * callers change it in place and then call Update without arguments.
 */
#include "data/tables/player/GameTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/player/MissingTransactionRowError.h"

static const TableRegistration<GameTransactionTable> TABLE;

GameTransactionTable::GameTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, GameTransactionData::Schema()) {}

GameTransactionData& GameTransactionTable::GetData() {
    if (mCache == nullptr) {
        std::optional<GameTransactionData> row = SelectFromPrimaryKey(GAME_ROW_ID);
        if (!row) {
            throw MissingTransactionRowError(TableName(), GAME_ROW_ID);
        }
        // Nothing here replaces the object once it is made, so references from GetData stay valid
        // as long as the table lives.
        mCache = std::make_unique<GameTransactionData>(std::move(*row));
    }
    return *mCache;
}

void GameTransactionTable::Update() {
    if (mCache == nullptr) {
        throw engine::GameError("GameTransaction: Update() before the game-state row was read");
    }
    Update(*mCache);
}

void GameTransactionTable::Update(const GameTransactionData& data) { WriteRecord(data); }

void GameTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    // Neither version number influences the copy.
    MargeRowsFrom<GameTransactionTable>(oldDb);
}
