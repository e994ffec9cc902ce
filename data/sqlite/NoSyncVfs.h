#pragma once

#include <filesystem>

// While alive, SQLite connections of this process skip their per-commit flushes to disk. The merge
// writes the working file row by row, and every flush there would cost the frame budget many
// times over; it needs none, because until the updating flag is cleared an interrupted start
// installs and merges again from the backup. Finish flushes the file once, before the flag goes.
// Main thread only; at most one at a time; no connection may be open when it ends.
class NoSyncVfsScope {
public:
    NoSyncVfsScope();
    ~NoSyncVfsScope();

    NoSyncVfsScope(const NoSyncVfsScope&) = delete;
    NoSyncVfsScope& operator=(const NoSyncVfsScope&) = delete;

    // Flushes the file's contents to disk; throws engine::IoError.
    static void Flush(const std::filesystem::path& file);
};
