/*
 * Builds SQL text from schema names and column lists, leaving values as placeholders for the
 * caller to bind, and formats the registration stamp.
 */
#include "data/tables/player/TransactionTableUtil.h"

#include "foundation/DateTime.h"

namespace TransactionTableUtil {

std::string QualifiedColumns(const TableSchemaBase& schema) {
    std::string text;
    for (const TableSchemaBase::ColumnInfo& info : schema.ColumnInfos()) {
        if (!text.empty()) {
            text += ", ";
        }
        text += schema.TableName() + "." + info.name;
    }
    return text;
}

std::string QualifiedColumns(std::string_view tableName, std::initializer_list<std::string_view> columns) {
    std::string text;
    for (std::string_view column : columns) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::string(tableName) + "." + std::string(column);
    }
    return text;
}

// Takes one value per column in schema order, then the old key last. For a table with columns id
// and num, moving row 5 to 4 binds 4, num, 5: the SET part carries the new key, the WHERE part the
// old one.
std::string MoveRowSql(const TableSchemaBase& schema) {
    std::string text = "UPDATE \"" + schema.TableName() + "\" SET ";
    bool first = true;
    for (const TableSchemaBase::ColumnInfo& info : schema.ColumnInfos()) {
        text += (first ? "\"" : ", \"") + info.name + "\" = ?";
        first = false;
    }
    return text + " WHERE \"" + schema.PrimaryKeyName() + "\" = ?;";
}

std::string NowRegisterDate() { return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"); }

} // namespace TransactionTableUtil
