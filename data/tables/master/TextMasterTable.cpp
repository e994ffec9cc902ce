/*
 * Connects the table to the TextMaster schema; updating and merging do nothing.
 */
#include "data/tables/master/TextMasterTable.h"

TextMasterTable::TextMasterTable(SqliteDatabase& db) : AbstractDbTable(db, TextMasterData::Schema()) {}

void TextMasterTable::Update(const TextMasterData&) {}

void TextMasterTable::MargeData(int, int, SqliteDatabase&) {}
