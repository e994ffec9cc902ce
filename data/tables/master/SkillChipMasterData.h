/*
 * Plain record for one skill chip row: a set of column-name constants, a field for each of them,
 * and the hooks that fill, log, copy and describe the record. Data enters through PutData, one row
 * at a time, and the fields are public, so nothing guards them afterwards.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class SkillChipMasterData {
public:
    // Each constant spells the field of the same name below. Because a row is read by column name,
    // a rename has to reach the database column as well.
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

    // The defaults equal what PutData gives for a missing column, so a fresh record and one read
    // from an empty row look alike.
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int animId = 0;
    int kind = 0;
    int cls = 0;
    int addStateId = 0;
    int addStateInvokeRate = 0;
    int specKind = 0;
    int specValue = 0;
    int fixedOptionId = 0;
    int fixedOptionValue = 0;
    int atkNum = 0;
    int availableTime = 0;
    int useMp = 0;
    int coolTime = 0;
    std::string basePrices;
    int needCharacterLevel = 0;
    bool powerUpAbleFlg = false;
    bool createAbleFlg = false;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    // Returns by value, so changing the copy leaves this record alone, basePrices included.
    SkillChipMasterData Copy() const { return *this; }

    static const TableSchema<SkillChipMasterData>& Schema();
};
