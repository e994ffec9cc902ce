#pragma once

#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/GameDataSchemas.h"
#include "engine/platform/DeviceClock.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A database in a temporary folder holding every table of the game, empty, for a test to fill
// with the few rows it needs. The device clock is fixed so date stamps are known.
class PlayerFixture : public ::testing::Test {
protected:
    // 2026-03-04 05:06:07.089 local time.
    static constexpr int64_t FIXED_LOCAL_MS = 1772600767089;
    static constexpr const char* FIXED_STAMP = "2026-03-04 05:06:07.089";

    PlayerFixture() {
        mPath = mDir / "player.db";
        std::filesystem::copy_file(EmptyTablesFile(), mPath);
        mDb = std::make_unique<SqliteDatabase>(mPath);
        engine::DeviceClock::SetFixed(FIXED_LOCAL_MS);
    }

    ~PlayerFixture() override { engine::DeviceClock::UseSystem(); }

    // Creating 36 tables costs a file open each; the tests copy one file made once per process.
    static const std::filesystem::path& EmptyTablesFile() {
        static TempDir sDir;
        static const std::filesystem::path sPath = [] {
            std::filesystem::path path = sDir.EmptyDatabase("tables.db");
            SqliteDatabase db(path);
            for (const TableSchemaBase* schema : GameDataSchemas()) {
                db.ExecuteNonQuery(schema->CreateTableSql());
            }
            return path;
        }();
        return sPath;
    }

    template <class T>
    void Insert(const T& record) {
        mDb->ExecuteNonQuery(T::Schema().ReplaceSql(), T::Schema().Values(record));
    }

    // Many rows in one statement: one file open instead of one per row.
    template <class T>
    void InsertAll(const std::vector<T>& records) {
        if (records.empty()) {
            return;
        }
        const TableSchema<T>& schema = T::Schema();
        std::vector<DbParam> values;
        for (const T& record : records) {
            for (DbParam& value : schema.Values(record)) {
                values.push_back(std::move(value));
            }
        }
        mDb->ExecuteNonQuery(schema.ReplaceRowsSql(records.size()), values);
    }

    int Count(const std::string& table) {
        return static_cast<int>(
            std::get<int64_t>(*mDb->ExecuteQuery("SELECT COUNT(*) AS n FROM " + table + ";")[0].Find("n")));
    }

    std::string Text(const std::string& query) {
        DataTable table = mDb->ExecuteQuery(query);
        const DbValue* value = table[0].Find(table.Columns()[0]);
        return std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                           : std::string("<not text>");
    }

    SqliteDatabase& Db() { return *mDb; }

    TempDir mDir;
    std::filesystem::path mPath;
    std::unique_ptr<SqliteDatabase> mDb;
};
