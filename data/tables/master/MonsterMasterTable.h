#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/MonsterMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class MonsterMasterTable : public AbstractDbTable<MonsterMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ICONID = "iconId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_TYPE = "type";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_BOSSFLG = "bossFlg";
    static constexpr const char* COL_HP = "hp";
    static constexpr const char* COL_STR = "str";
    static constexpr const char* COL_VIT = "vit";
    static constexpr const char* COL_HIT = "hit";
    static constexpr const char* COL_AVOID = "avoid";
    static constexpr const char* COL_ATKSPEED = "atkSpeed";
    static constexpr const char* COL_ATKNUM = "atkNum";
    static constexpr const char* COL_POISONATKRATE = "poisonAtkRate";
    static constexpr const char* COL_PARALYSISATKRATE = "paralysisAtkRate";
    static constexpr const char* COL_BLINDATKRATE = "blindAtkRate";
    static constexpr const char* COL_SILENTATKRATE = "silentAtkRate";
    static constexpr const char* COL_PANICATKRATE = "panicAtkRate";
    static constexpr const char* COL_SLOWATKRATE = "slowAtkRate";
    static constexpr const char* COL_UNDEADATKRATE = "undeadAtkRate";
    static constexpr const char* COL_COUNTERRATE = "counterRate";
    static constexpr const char* COL_REFLECTDAMAGERATE = "reflectDamageRate";
    static constexpr const char* COL_CONTINUEACTIONRATE = "continueActionRate";
    static constexpr const char* COL_CRITICALRATE = "criticalRate";
    static constexpr const char* COL_CRITICALDAMAGERATE = "criticalDamageRate";
    static constexpr const char* COL_FIXDAMAGE = "fixDamage";
    static constexpr const char* COL_DRAINHPRATE = "drainHpRate";
    static constexpr const char* COL_POISONRES = "poisonRes";
    static constexpr const char* COL_PARALYSISRES = "paralysisRes";
    static constexpr const char* COL_BLINDRES = "blindRes";
    static constexpr const char* COL_SILENTRES = "silentRes";
    static constexpr const char* COL_PANICRES = "panicRes";
    static constexpr const char* COL_SLOWRES = "slowRes";
    static constexpr const char* COL_UNDEADRES = "undeadRes";
    static constexpr const char* COL_AUTOHEALHPVALUE = "autoHealHpValue";
    static constexpr const char* COL_AUTOHEALHPINTERVAL = "autoHealHpInterval";
    static constexpr const char* COL_EXP = "exp";

    explicit MonsterMasterTable(SqliteDatabase& db);

    void Update(const MonsterMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    // Normal candidates of a pool (not boss, not removed, class in range, kind and type listed) plus
    // every monster of outerList, each once, in key order. Empty kind or type lists are refused.
    std::vector<MonsterMasterData> SelectFromKindAndType(const std::vector<int>& kindList,
                                                         const std::vector<int>& typeList,
                                                         const std::vector<int>& removeList,
                                                         const std::vector<int>& outerList, int minCls,
                                                         int maxCls);
};
