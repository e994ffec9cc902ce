#pragma once

#include "data/sqlite/DbDefine.h"
#include "data/start/MargeAble.h"
#include "data/DbTransaction.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/sqlite/TableSchema.h"
#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base of every table class. The derived class passes its one TableSchema; the common
// statements (select all, select by key, delete, the REPLACE INTO write) come from it and
// bind every value. No cache: each select runs a statement and returns new records.
template <class T>
class AbstractDbTable : public MargeAble {
public:
    using Row = T;

    AbstractDbTable(SqliteDatabase& db, const TableSchema<T>& schema) : mDb(db), mSchema(schema) {}
    ~AbstractDbTable() override = default;

    AbstractDbTable(const AbstractDbTable&) = delete;
    AbstractDbTable& operator=(const AbstractDbTable&) = delete;

    const std::string& TableName() const { return mSchema.TableName(); }
    const std::string& PrimaryKeyName() const { return mSchema.PrimaryKeyName(); }
    const TableSchema<T>& GetSchema() const { return mSchema; }
    SqliteDatabase& GetDb() const { return mDb; }

    // Master tables do nothing; player tables write the record (usually through WriteRecord).
    virtual void Update(const T& data) = 0;

    virtual std::optional<T> SelectFromPrimaryKey(int id) {
        if (id == DbDefine::DB_INVALID_PRIMARY_ID) {
            return std::nullopt;
        }
        return FirstOf(mDb.ExecuteQuery(mSchema.SelectByKeySql(), {id}));
    }

    virtual std::vector<T> SelectAll() { return ReadAll(mDb.ExecuteQuery(mSchema.SelectAllSql())); }

    virtual T PutData(const DataRow& row) { return mSchema.Read(row); }

    // Both names must be columns of this table: they become statement text, the values are bound.
    std::optional<T> SelectFromPrimaryAndSecondaryKey(std::string_view primaryKeyName,
                                                      std::string_view secondaryKeyName,
                                                      const DbParam& primaryKeyVal,
                                                      const DbParam& secondaryKeyVal) {
        RequireColumn(primaryKeyName);
        RequireColumn(secondaryKeyName);
        std::string query = "SELECT * FROM \"" + TableName() + "\" WHERE \"" + std::string(primaryKeyName) +
                            "\" = ? AND \"" + std::string(secondaryKeyName) + "\" = ?;";
        return FirstOf(mDb.ExecuteQuery(query, {primaryKeyVal, secondaryKeyVal}));
    }

    void DeleteFromPrimaryKey(int id) { mDb.ExecuteNonQuery(mSchema.DeleteByKeySql(), {id}); }

    void DeleteAll() { mDb.ExecuteNonQuery(mSchema.DeleteAllSql()); }

    void DebugPrint() {
        for (const T& record : SelectAll()) {
            engine::Debug::Log(mSchema.DebugLine(record));
        }
    }

protected:
    // The player tables' write: the whole record as one REPLACE INTO, nothing for a key of 0 or less.
    void WriteRecord(const T& data) {
        if (mSchema.Key(data) <= DbDefine::DB_INVALID_PRIMARY_ID) {
            return;
        }
        mDb.ExecuteNonQuery(mSchema.ReplaceSql(), mSchema.Values(data));
    }

    // The player tables' merge: read every row of the old file through a second object of the
    // same table class (so a table's own full read is used) and Update each into this one.
    template <class Table>
    void MargeRowsFrom(SqliteDatabase& oldDb) {
        Table oldTable(oldDb);
        for (const T& record : oldTable.SelectAll()) {
            Update(record);
        }
    }

    // The merge of tables whose shipped rows must not survive beside the player's (owned items with
    // dense ids, quests): the new file's rows are deleted and the old file's rows written instead,
    // in one transaction, so the table lands whole or not at all. A row that cannot be read or
    // written is logged and left out while the others go on; a storage failure ends the table with
    // nothing of it written, for the caller to stop on. prepare, when given, applies the table's
    // own write rule to each record (it may amend it, or throw to leave the row out).
    template <class Table>
    void MargeRowsReplacingFrom(SqliteDatabase& oldDb, const std::function<void(T&)>& prepare = {}) {
        Table oldTable(oldDb);
        DataTable oldRows = oldDb.ExecuteQuery(mSchema.SelectAllSql());
        std::vector<T> records;
        records.reserve(oldRows.RowCount());
        for (std::size_t i = 0; i < oldRows.RowCount(); ++i) {
            try {
                records.push_back(oldTable.PutData(oldRows[i]));
            } catch (const std::exception& error) {
                engine::Debug::LogError("error marge row skip : " + TableName() + " row " +
                                        std::to_string(i + 1) + ": " + error.what());
            }
        }
        DbTransaction scope(mDb);
        mDb.ExecuteNonQuery(mSchema.DeleteAllSql());
        for (T& record : records) {
            if (mSchema.Key(record) <= DbDefine::DB_INVALID_PRIMARY_ID) {
                continue;
            }
            try {
                if (prepare) {
                    prepare(record);
                }
                mDb.ExecuteNonQuery(mSchema.ReplaceSql(), mSchema.Values(record));
            } catch (const std::exception& error) {
                if (SqliteException::IsStorageFailure(error)) {
                    throw;
                }
                engine::Debug::LogError("error marge row skip : " + TableName() + " " + PrimaryKeyName() +
                                        "=" + std::to_string(mSchema.Key(record)) + ": " + error.what());
            }
        }
        scope.Commit();
    }

    std::vector<T> ReadAll(const DataTable& table) {
        std::vector<T> records;
        records.reserve(table.RowCount());
        for (const DataRow& row : table.Rows()) {
            records.push_back(PutData(row));
        }
        return records;
    }

    std::optional<T> FirstOf(const DataTable& table) {
        if (table.RowCount() == 0) {
            return std::nullopt;
        }
        return PutData(table[0]);
    }

    void RequireColumn(std::string_view name) const {
        if (!mSchema.HasColumn(name)) {
            throw engine::ArgumentError("\"" + std::string(name) + "\" is not a column of " + TableName());
        }
    }

    SqliteDatabase& mDb;

private:
    const TableSchema<T>& mSchema;
};
