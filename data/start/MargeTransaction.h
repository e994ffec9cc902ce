#pragma once

#include "data/sqlite/DbParam.h"
#include "data/sqlite/SqliteException.h"

#include <filesystem>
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

// While alive, SQLite connections of this process skip their per-commit flushes to disk. The merge
// writes the working file row by row, and every flush there would cost the frame budget many
// times over; it needs none, because until the updating flag is cleared an interrupted start
// installs and merges again from the backup. Finish flushes the file once, before the flag goes.
// Main thread only; at most one at a time; no connection may be open when it ends.
class MargeSyncScope {
public:
    MargeSyncScope();
    ~MargeSyncScope();

    MargeSyncScope(const MargeSyncScope&) = delete;
    MargeSyncScope& operator=(const MargeSyncScope&) = delete;

    // Flushes the file's contents to disk; throws engine::IoError.
    static void Flush(const std::filesystem::path& file);
};
