#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/SkillChipMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class SkillChipMasterTable : public AbstractDbTable<SkillChipMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_ADDSTATEID = "addStateId";
    static constexpr const char* COL_ADDSTATEINVOKERATE = "addStateInvokeRate";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_FIXEDOPTIONID = "fixedOptionId";
    static constexpr const char* COL_FIXEDOPTIONVALUE = "fixedOptionValue";
    static constexpr const char* COL_ATKNUM = "atkNum";
    static constexpr const char* COL_AVAILABLETIME = "availableTime";
    static constexpr const char* COL_USEMP = "useMp";
    static constexpr const char* COL_COOLTIME = "coolTime";
    static constexpr const char* COL_BASEPRICES = "basePrices";
    static constexpr const char* COL_NEEDCHARACTERLEVEL = "needCharacterLevel";
    static constexpr const char* COL_POWERUPABLEFLG = "powerUpAbleFlg";
    static constexpr const char* COL_CREATEABLEFLG = "createAbleFlg";

    explicit SkillChipMasterTable(SqliteDatabase& db);

    void Update(const SkillChipMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    std::vector<SkillChipMasterData> SelectFromItemKind(int kind);
};
