#pragma once

#include "data/sqlite/DataRow.h"
#include "data/sqlite/DbColumn.h"
#include "data/sqlite/DbParam.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

// How a column is declared and stored. The kind follows from the record field's C++ type:
// int -> Int, bool -> Flag, std::string -> Text, int64_t -> LongText (decimal text, so SQLite never
// narrows it). A float field is an INTEGER column converted to single precision on reading.
enum class DbStorage { Int, Flag, Text, LongText };

// Everything about a table that does not depend on its record type: names, kinds and the
// statement texts derived from them. Names are checked to be plain identifiers, so they may
// stand in statement text; values never do.
class TableSchemaBase {
public:
    struct ColumnInfo {
        std::string name;
        DbStorage storage;
    };

    const std::string& TableName() const { return mTableName; }
    const std::string& PrimaryKeyName() const { return mPrimaryKeyName; }
    const std::vector<ColumnInfo>& ColumnInfos() const { return mInfos; }
    bool HasColumn(std::string_view name) const;
    // The record class's name, used by debug lines: the table name with "Data" appended.
    const std::string& RecordName() const { return mRecordName; }

    // CREATE TABLE statement: columns in schema order, the key as INTEGER PRIMARY KEY.
    const std::string& CreateTableSql() const { return mCreateSql; }
    // REPLACE INTO without column names, one parameter per column in schema order.
    const std::string& ReplaceSql() const { return mReplaceSql; }
    // The same for `rows` records in one statement (their values one after another), which
    // commits them together with one file open.
    std::string ReplaceRowsSql(std::size_t rows) const;
    const std::string& SelectAllSql() const { return mSelectAllSql; }
    const std::string& SelectByKeySql() const { return mSelectByKeySql; }
    const std::string& DeleteByKeySql() const { return mDeleteByKeySql; }
    const std::string& DeleteAllSql() const { return mDeleteAllSql; }

    static const char* DeclaredType(DbStorage storage);

protected:
    TableSchemaBase(std::string tableName, std::string primaryKeyName, std::vector<ColumnInfo> infos);

private:
    std::string mTableName;
    std::string mPrimaryKeyName;
    std::string mRecordName;
    std::vector<ColumnInfo> mInfos;
    std::string mCreateSql;
    std::string mReplaceSql;
    std::string mRowPlaceholders;
    std::string mSelectAllSql;
    std::string mSelectByKeySql;
    std::string mDeleteByKeySql;
    std::string mDeleteAllSql;
};

namespace table_schema_detail {
int FloatColumnValue(const std::string& name, float value);
std::string FloatText(float value);
[[noreturn]] void ThrowKeyNotInt(const std::string& table, const std::string& key);
} // namespace table_schema_detail

// One column of a record type T: its name and the field that holds it. The reader and writer
// are made for the field's own type only, so no code for the other kinds is ever generated.
template <class T>
class TableColumn {
public:
    TableColumn(std::string_view name, int T::*member) : TableColumn(name, DbStorage::Int, member) {
        mIntMember = member;
    }
    TableColumn(std::string_view name, bool T::*member) : TableColumn(name, DbStorage::Flag, member) {}
    TableColumn(std::string_view name, std::string T::*member) : TableColumn(name, DbStorage::Text, member) {}
    TableColumn(std::string_view name, int64_t T::*member) : TableColumn(name, DbStorage::LongText, member) {}
    TableColumn(std::string_view name, float T::*member) : TableColumn(name, DbStorage::Int, member) {}

    const std::string& Name() const { return mName; }
    DbStorage Storage() const { return mStorage; }
    // The field when it is an int, else nullptr.
    int T::*IntMember() const { return mIntMember; }

    void Read(const DataRow& row, T& record) const { mRead(mName, row, record); }
    DbParam Value(const T& record) const { return mValue(mName, record); }
    std::string Text(const T& record) const { return mText(record); }

private:
    template <class F>
    TableColumn(std::string_view name, DbStorage storage, F T::*member)
        : mName(name),
          mStorage(storage),
          mRead([member](const std::string& column, const DataRow& row, T& record) {
              ReadInto(column, row, record.*member);
          }),
          mValue([member](const std::string& column, const T& record) {
              return ToParam(column, record.*member);
          }),
          mText([member](const T& record) { return ToText(record.*member); }) {}

    static void ReadInto(const std::string& column, const DataRow& row, int& field) {
        field = DbColumn::GetIntValue(row, column);
    }
    static void ReadInto(const std::string& column, const DataRow& row, bool& field) {
        field = DbColumn::GetBoolValue(row, column);
    }
    static void ReadInto(const std::string& column, const DataRow& row, std::string& field) {
        field = DbColumn::GetStringValue(row, column);
    }
    static void ReadInto(const std::string& column, const DataRow& row, int64_t& field) {
        field = DbColumn::GetLongValue(row, column);
    }
    static void ReadInto(const std::string& column, const DataRow& row, float& field) {
        field = static_cast<float>(DbColumn::GetIntValue(row, column));
    }

    static DbParam ToParam(const std::string&, int value) { return DbParam(value); }
    static DbParam ToParam(const std::string&, bool value) { return DbParam(value); }
    static DbParam ToParam(const std::string&, const std::string& value) { return DbParam(value); }
    static DbParam ToParam(const std::string&, int64_t value) { return DbParam(value); }
    static DbParam ToParam(const std::string& column, float value) {
        return DbParam(table_schema_detail::FloatColumnValue(column, value));
    }

    static std::string ToText(int value) { return std::to_string(value); }
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(int64_t value) { return std::to_string(value); }
    static std::string ToText(float value) { return table_schema_detail::FloatText(value); }

    std::string mName;
    DbStorage mStorage;
    int T::*mIntMember = nullptr;
    std::function<void(const std::string&, const DataRow&, T&)> mRead;
    std::function<DbParam(const std::string&, const T&)> mValue;
    std::function<std::string(const T&)> mText;
};

// The one description of a table: name, key and columns in schema order. Statement texts, the
// row reader, the row writer and debug lines all come from it, so schema and code cannot drift.
template <class T>
class TableSchema : public TableSchemaBase {
public:
    TableSchema(std::string tableName, std::string_view primaryKeyName, std::vector<TableColumn<T>> columns)
        : TableSchemaBase(std::move(tableName), std::string(primaryKeyName), InfosOf(columns)),
          mColumns(std::move(columns)) {
        for (const TableColumn<T>& column : mColumns) {
            if (column.Name() == PrimaryKeyName()) {
                mKey = column.IntMember();
            }
        }
        if (mKey == nullptr) {
            table_schema_detail::ThrowKeyNotInt(TableName(), PrimaryKeyName());
        }
    }

    const std::vector<TableColumn<T>>& Columns() const { return mColumns; }

    // Fills every field from the column of its name, missing columns and NULL giving 0, false or "".
    void Read(const DataRow& row, T& record) const {
        for (const TableColumn<T>& column : mColumns) {
            column.Read(row, record);
        }
    }

    T Read(const DataRow& row) const {
        T record{};
        Read(row, record);
        return record;
    }

    // One bound value per column, in schema order: the parameters of ReplaceSql().
    std::vector<DbParam> Values(const T& record) const {
        std::vector<DbParam> values;
        values.reserve(mColumns.size());
        for (const TableColumn<T>& column : mColumns) {
            values.push_back(column.Value(record));
        }
        return values;
    }

    int Key(const T& record) const { return record.*mKey; }

    // "ClassName col=value, col=value", booleans as true/false.
    std::string DebugLine(const T& record) const {
        std::string line = RecordName() + " ";
        for (std::size_t i = 0; i < mColumns.size(); ++i) {
            line += (i == 0 ? "" : ", ") + mColumns[i].Name() + "=" + mColumns[i].Text(record);
        }
        return line;
    }

private:
    static std::vector<ColumnInfo> InfosOf(const std::vector<TableColumn<T>>& columns) {
        std::vector<ColumnInfo> infos;
        infos.reserve(columns.size());
        for (const TableColumn<T>& column : columns) {
            infos.push_back({column.Name(), column.Storage()});
        }
        return infos;
    }

    std::vector<TableColumn<T>> mColumns;
    int T::*mKey = nullptr;
};
