#pragma once

#include "data/sqlite/AbstractDbTable.h"

// Base of the read-only tables: their rows come with the shipped database and are never written
// or merged, so the write and the merge do nothing here once for all of them. A master table with
// no queries of its own is declared beside its row class:
//
//     class NpcMasterTable final : public MasterTable<NpcMasterData> {
//     public:
//         using MasterTable::MasterTable;
//     };
template <class T>
class MasterTable : public AbstractDbTable<T> {
public:
    explicit MasterTable(SqliteDatabase& db) : AbstractDbTable<T>(db, T::Schema()) {}

    void Update(const T&) final {}
    void MargeData(int, int, SqliteDatabase&) final {}
};
