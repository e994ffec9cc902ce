/*
 * Declares typed access to the status kind rows through the generic table base, fixing the row
 * type and the read-only behaviour.
 */
#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/StatusKindMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class StatusKindMasterTable : public AbstractDbTable<StatusKindMasterData> {
public:
    // The record type has the same constants, and its schema uses those, so a rename has to be
    // made in both.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_POSITIVEFLG = "positiveFlg";
    static constexpr const char* COL_CORRECTABLEFLG = "correctAbleFlg";

    explicit StatusKindMasterTable(SqliteDatabase& db);

    void Update(const StatusKindMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
