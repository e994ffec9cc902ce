/*
 * Holds the open database together with the table objects built over it. OpenTables first drops
 * the previous set, then creates one object for each GameTables entry in the order of that list.
 * Lookups by slot and the merge list both rely on this order.
 */
#include "data/MyDatabase.h"

#include "data/sqlite/SqliteDatabase.h"
#include "engine/core/GameError.h"
#include "engine/platform/Paths.h"

MyDatabase& MyDatabase::Instance() {
    static MyDatabase sInstance;
    return sInstance;
}

MyDatabase::MyDatabase() = default;

MyDatabase::~MyDatabase() = default;

std::string MyDatabase::GetDbFilePath() { return (engine::Paths::PersistentDataPath() / DB_NAME).string(); }

std::string MyDatabase::GetBackupDbFilePath() {
    return (engine::Paths::PersistentDataPath() / BACKUP_DB_NAME).string();
}

void MyDatabase::OpenTables(std::unique_ptr<SqliteDatabase> db) {
    CloseTables();
    mDb = std::move(db);
    for (const GameTables::Entry& entry : GameTables::All()) {
        OpenTable open{nullptr, nullptr};
        // The entry returns the owning pointer and fills typed with the pointer that Get casts
        // back to the table class.
        open.table = entry.open(*mDb, open.typed);
        mTables.push_back(std::move(open));
    }
}

void MyDatabase::CloseTables() {
    // The tables were opened over *mDb, so they go before it.
    mTables.clear();
    mDb.reset();
}

void MyDatabase::ThrowNotOpen(const std::string& tableName) {
    throw engine::GameError("the game database is not open (table " + tableName + ")");
}

// The pointers are borrowed and dangle after CloseTables or another OpenTables.
std::vector<MargeAble*> MyDatabase::GetMargeList() const {
    std::vector<MargeAble*> list;
    list.reserve(mTables.size());
    for (const OpenTable& open : mTables) {
        list.push_back(open.table.get());
    }
    return list;
}
