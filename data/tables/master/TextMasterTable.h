#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/TextMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class TextMasterTable : public AbstractDbTable<TextMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_DEFINE = "define";

    explicit TextMasterTable(SqliteDatabase& db);

    void Update(const TextMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
