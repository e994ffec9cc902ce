#pragma once

#include "data/sqlite/TableSchema.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Statement pieces shared by the player tables. Every name passed in is a column constant of a
// table's own schema, so the text never carries outside input.
namespace TransactionTableUtil {

// "Table.col1, Table.col2, ..." over every column of the schema, in schema order.
std::string QualifiedColumns(const TableSchemaBase& schema);

// "Table.a, Table.b" for the given columns of another (joined) table.
std::string QualifiedColumns(std::string_view tableName, std::initializer_list<std::string_view> columns);

// "UPDATE T SET c1 = ?, ..., cn = ? WHERE key = ?": the whole row rewritten under a new key in one
// statement, so a row never exists under neither key.
std::string MoveRowSql(const TableSchemaBase& schema);

// The device's local time as the first-write stamp of owned rows: "yyyy-MM-dd HH:mm:ss.fff".
std::string NowRegisterDate();

} // namespace TransactionTableUtil
