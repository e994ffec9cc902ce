#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/MemberMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class MemberMasterTable : public AbstractDbTable<MemberMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_ATK = "atk";
    static constexpr const char* COL_ATKSPEED = "atkSpeed";
    static constexpr const char* COL_BASEPRICES = "basePrices";
    static constexpr const char* COL_CHIPID = "chipId";
    static constexpr const char* COL_WEIGHT = "weight";

    explicit MemberMasterTable(SqliteDatabase& db);

    void Update(const MemberMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    std::vector<MemberMasterData> SelectFromItemKind(int kind);
    int SumWeight(int kind);
};
