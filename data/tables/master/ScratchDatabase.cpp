/*
 * Seeds a temporary SQLite file over its own connection, then gives that file to MyDatabase. The
 * seeding connection is closed before the other opens, and Db() returns whichever is current.
 */
#include "data/tables/master/ScratchDatabase.h"

#include "data/MyDatabase.h"
#include "data/tables/master/GameDataSchemas.h"
#include "engine/core/GameError.h"

#include <cstdlib>
#include <fstream>
#include <string>

ScratchDatabase::ScratchDatabase(std::string_view tag) : ScratchDatabase(tag, GameDataSchemas()) {}

ScratchDatabase::ScratchDatabase(std::string_view tag, const std::vector<const TableSchemaBase*>& schemas) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
    // mkdtemp writes the unique ending over the six X characters in place, so pattern holds the
    // real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw engine::IoError("cannot create a scratch database folder " + pattern);
    }
    mDir = pattern;
    mFile = mDir / "gamedata.db";
    std::ofstream(mFile, std::ios::binary).flush();
    mSeed = std::make_unique<SqliteDatabase>(mFile);
    for (const TableSchemaBase* schema : schemas) {
        mSeed->ExecuteNonQuery(schema->CreateTableSql());
    }
}

ScratchDatabase::~ScratchDatabase() {
    // The database is let go before its folder is deleted.
    mSeed.reset();
    if (mOpened) {
        MyDatabase::Instance().CloseTables();
    }
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(mDir, ignored);
}

SqliteDatabase& ScratchDatabase::Db() {
    if (mOpened) {
        return *MyDatabase::Instance().GetDb();
    }
    return *mSeed;
}

void ScratchDatabase::OpenAsGameDatabase() {
    mSeed.reset();
    MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(mFile));
    mOpened = true;
}
