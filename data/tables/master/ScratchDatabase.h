#pragma once

#include "data/sqlite/SqliteDatabase.h"
#include "data/sqlite/TableSchema.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A game database file in a fresh temporary folder, for test fixtures and benchmarks. It creates
// the tables of the given descriptions (every table of GameDataSchemas by default), writes rows in
// statements of up to 100 rows, and can be handed to MyDatabase as the game's database. The folder
// goes with the object, and so do the tables it opened.
class ScratchDatabase {
public:
    explicit ScratchDatabase(std::string_view tag);
    ScratchDatabase(std::string_view tag, const std::vector<const TableSchemaBase*>& schemas);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const std::filesystem::path& Dir() const { return mDir; }
    const std::filesystem::path& File() const { return mFile; }
    // The connection rows go through: MyDatabase's once the file is opened as the game database.
    SqliteDatabase& Db();

    template <class Row>
    void Insert(const std::vector<Row>& rows) {
        const TableSchema<Row>& schema = Row::Schema();
        for (std::size_t start = 0; start < rows.size(); start += BATCH) {
            const std::size_t end = std::min(rows.size(), start + BATCH);
            std::vector<DbParam> values;
            for (std::size_t i = start; i < end; ++i) {
                for (DbParam& value : schema.Values(rows[i]))
                    values.push_back(std::move(value));
            }
            Db().ExecuteNonQuery(schema.ReplaceRowsSql(end - start), values);
        }
    }
    template <class Row>
    void Insert(const Row& row) {
        Insert(std::vector<Row>{row});
    }

    // Closes the seeding connection and opens the file as MyDatabase's tables.
    void OpenAsGameDatabase();

private:
    static constexpr std::size_t BATCH = 100;

    std::filesystem::path mDir;
    std::filesystem::path mFile;
    std::unique_ptr<SqliteDatabase> mSeed;
    bool mOpened = false;
};
