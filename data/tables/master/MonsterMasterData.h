/*
 * Declares a monster row that is itself a Status, so the combat values loaded from the database
 * sit directly in the inherited fields. The constants name the columns, and the schema connects
 * each one to a field of this class or of its base.
 */
#pragma once

#include "data/Status.h"
#include "data/sqlite/TableSchema.h"

#include <string>

// A monster. Its own columns are the fields below; every other column fills the Status field of the
// same name (five of them integer columns read into floats).
class MonsterMasterData : public Status {
public:
    // Columns from here to bossFlg fill fields declared in this class.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ICONID = "iconId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_TYPE = "type";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_BOSSFLG = "bossFlg";
    // From here to autoHealHpInterval the columns fill inherited Status fields, which is why no
    // matching members appear below. A new column of this sort needs a field in Status, a constant
    // here and a pair in the schema.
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
    // Back to a column of this class: exp is declared below, not taken from Status.
    static constexpr const char* COL_EXP = "exp";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int iconId = 0;
    int animId = 0;
    int kind = 0;
    int type = 0;
    int cls = 0;
    // An int, unlike the bool dropFlg of EquipItemMasterData, so the column's number is kept as it
    // is.
    int bossFlg = 0;
    int exp = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    // Covers inherited fields too, so code that walks this schema sees the complete monster.
    static const TableSchema<MonsterMasterData>& Schema();
};
