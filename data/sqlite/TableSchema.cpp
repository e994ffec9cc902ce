/*
 * Checks a table description once, on construction, and derives its fixed statement texts from it.
 * Only a multi-row REPLACE is built on demand, from the row placeholder text prepared by the
 * constructor. The helpers in table_schema_detail serve the column and schema templates,
 * converting float fields and reporting a key of the wrong type.
 */
#include "data/sqlite/TableSchema.h"

#include "engine/core/GameError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Accepts ASCII letters, digits and underscores, with no leading digit: "item_2" passes, "2item"
// and "" do not.
bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Adds quotes without escaping, which is correct only for names that passed IsIdentifier, since
// those contain no quote character.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

} // namespace

TableSchemaBase::TableSchemaBase(std::string tableName, std::string primaryKeyName,
                                 std::vector<ColumnInfo> infos)
    : mTableName(std::move(tableName)),
      mPrimaryKeyName(std::move(primaryKeyName)),
      mRecordName(mTableName + "Data"),
      mInfos(std::move(infos)) {
    if (!IsIdentifier(mTableName)) {
        throw engine::ArgumentError("table name \"" + mTableName + "\" is not a plain identifier");
    }
    if (mInfos.empty()) {
        throw engine::ArgumentError("table " + mTableName + " has no columns");
    }
    std::set<std::string> seen;
    for (const ColumnInfo& info : mInfos) {
        if (!IsIdentifier(info.name)) {
            throw engine::ArgumentError("column name \"" + info.name + "\" of " + mTableName +
                                        " is not a plain identifier");
        }
        if (!seen.insert(info.name).second) {
            throw engine::ArgumentError("column " + info.name + " of " + mTableName + " is listed twice");
        }
    }
    // Matching a listed column also proves the key name is an identifier, because every column
    // name was checked above.
    if (!HasColumn(mPrimaryKeyName)) {
        throw engine::ArgumentError("key " + mPrimaryKeyName + " is not a column of " + mTableName);
    }

    std::string table = Quoted(mTableName);
    mCreateSql = "CREATE TABLE " + table + " (";
    mRowPlaceholders = "(";
    for (std::size_t i = 0; i < mInfos.size(); ++i) {
        const ColumnInfo& info = mInfos[i];
        mCreateSql += (i == 0 ? "" : ", ") + Quoted(info.name) + " " + DeclaredType(info.storage);
        if (info.name == mPrimaryKeyName) {
            mCreateSql += " PRIMARY KEY";
        }
        // Three columns give "(?, ?, ?)". The REPLACE text names no columns, so values are matched
        // by position and the table in the file must have its columns in this same order.
        mRowPlaceholders += i == 0 ? "?" : ", ?";
    }
    mCreateSql += ");";
    mRowPlaceholders += ")";
    mReplaceSql = "REPLACE INTO " + table + " VALUES " + mRowPlaceholders + ";";
    mSelectAllSql = "SELECT * FROM " + table + ";";
    mSelectByKeySql = "SELECT * FROM " + table + " WHERE " + Quoted(mPrimaryKeyName) + " = ?;";
    mDeleteByKeySql = "DELETE FROM " + table + " WHERE " + Quoted(mPrimaryKeyName) + " = ?;";
    mDeleteAllSql = "DELETE FROM " + table + ";";
}

bool TableSchemaBase::HasColumn(std::string_view name) const {
    for (const ColumnInfo& info : mInfos) {
        if (info.name == name) {
            return true;
        }
    }
    return false;
}

const char* TableSchemaBase::DeclaredType(DbStorage storage) {
    switch (storage) {
    case DbStorage::Int:
    case DbStorage::Flag:
        return "INTEGER";
    case DbStorage::Text:
    case DbStorage::LongText:
        return "TEXT";
    }
    return "TEXT";
}

namespace table_schema_detail {

// The upper test uses >= because the largest int, 2147483647, rounds up to 2147483648 as a float,
// which no longer fits. The smallest int is exact as a float, so it is accepted. Thus 3.0 becomes
// 3, while 2.5, NaN and infinity throw.
int FloatColumnValue(const std::string& name, float value) {
    // The column holds integers; a fraction or a value past 32 bits would be silently changed.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < static_cast<float>(std::numeric_limits<int>::min()) ||
        value >= static_cast<float>(std::numeric_limits<int>::max())) {
        throw engine::ArgumentError("column " + name + " stores integers; cannot write " + FloatText(value));
    }
    return static_cast<int>(value);
}

// std::to_chars gives the shortest text that reads back as the same float, independent of locale.
// It writes no terminator, so the string ends at result.ptr.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Reached for bool and float keys too, since only an int field sets the column's IntMember.
void ThrowKeyNotInt(const std::string& table, const std::string& key) {
    throw engine::ArgumentError("key " + key + " of " + table + " must be an int field");
}

} // namespace table_schema_detail

std::string TableSchemaBase::ReplaceRowsSql(std::size_t rows) const {
    // Zero rows would leave nothing after VALUES, which is not valid SQL.
    if (rows == 0) {
        throw engine::ArgumentError("a REPLACE INTO of " + mTableName + " needs at least one row");
    }
    std::string sql = "REPLACE INTO " + Quoted(mTableName) + " VALUES ";
    // Reserves room for each row plus a separator, and for the semicolon. With "(?, ?)" and two
    // rows that is 2 * (6 + 2) + 1 = 17 characters, of which 15 are used.
    sql.reserve(sql.size() + rows * (mRowPlaceholders.size() + 2) + 1);
    for (std::size_t i = 0; i < rows; ++i) {
        if (i != 0) {
            sql += ", ";
        }
        sql += mRowPlaceholders;
    }
    return sql + ";";
}
