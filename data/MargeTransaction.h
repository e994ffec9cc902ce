#pragma once

#include "data/DbParam.h"
#include "data/SqliteException.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SqliteDatabase;

// The storage itself failed (I/O error, full disk, busy or locked file, file that cannot be opened,
// damaged or not a database), as opposed to a statement or a value that is wrong. A merge that
// meets one must stop rather than skip, or the player's rows of that table would be lost.
class SqliteIoException : public SqliteException {
public:
    using SqliteException::SqliteException;
};

// One connection and one write transaction over a database file, for carrying a whole table over
// at once: all of its rows land or none do, and the rows cost one commit instead of one each.
// The file's own SqliteDatabase must have no statement running meanwhile.
class MargeTransaction {
public:
    explicit MargeTransaction(const SqliteDatabase& db);
    // Rolls back unless committed.
    ~MargeTransaction();

    MargeTransaction(const MargeTransaction&) = delete;
    MargeTransaction& operator=(const MargeTransaction&) = delete;

    // Runs one writing statement inside the transaction; the compiled form of the last query is
    // kept, so a run of rows with the same statement compiles it once.
    void Execute(std::string_view query, const std::vector<DbParam>& values = {});
    void Commit();

    // True for the storage failures that SqliteIoException stands for, also when they reached the
    // caller as a plain SqliteException or engine::IoError from the per-statement layer.
    static bool IsStorageFailure(const std::exception& error);

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
};
