/*
 * Gives the base class the QuestFixedMaster schema; updating and merging leave everything as it
 * was.
 */
#include "data/tables/master/QuestFixedMasterTable.h"

QuestFixedMasterTable::QuestFixedMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, QuestFixedMasterData::Schema()) {}

void QuestFixedMasterTable::Update(const QuestFixedMasterData&) {}

void QuestFixedMasterTable::MargeData(int, int, SqliteDatabase&) {}
