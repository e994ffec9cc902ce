#pragma once

#include "data/sqlite/DataTable.h"
#include "data/sqlite/DbParam.h"
#include "data/sqlite/SqliteException.h"

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

enum class SqliteOpen {
    ReadOnly,
    ReadWrite,
    // Creates the file when it is missing (the build-time tools only; the game never creates one).
    ReadWriteCreate,
};

// One open SQLite connection: the only code that calls SQLite (besides the no-sync file system).
// Statements are prepared, bound from a parameter list and stepped here, and every failing result
// code becomes a SqliteException in one place. The compiled form of the last statement is kept,
// so a run of rows through one statement compiles it once. A connection belongs to one thread.
class SqliteConnection {
public:
    // vfs names a registered SQLite file system; nullptr is the default one.
    SqliteConnection(const std::string& path, SqliteOpen mode, const char* vfs = nullptr);
    ~SqliteConnection();

    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    const std::string& Path() const { return mPath; }

    // Runs a reading statement and returns every row; a step error raises instead of returning
    // the rows read so far.
    DataTable Query(std::string_view sql, const std::vector<DbParam>& values = {});
    // Runs one writing statement to its end.
    void Execute(std::string_view sql, const std::vector<DbParam>& values = {});
    // Runs statement text without values, several statements at once (transaction control, DDL).
    void Script(const std::string& sql);

    // What a statement meets when its database could not be installed: treated as a file that
    // cannot be opened.
    static SqliteException Unopenable(std::string message, std::string statement = {});

private:
    sqlite3_stmt* Prepare(std::string_view sql, const std::vector<DbParam>& values);
    void Bind(sqlite3_stmt* stmt, int index, const DbParam& value, std::string_view sql);
    [[noreturn]] void Fail(int code, const std::string& what, std::string_view sql) const;

    std::string mPath;
    sqlite3* mHandle = nullptr;
    sqlite3_stmt* mCached = nullptr;
    std::string mCachedSql;
};
