/*
 * Declares one MemberMaster row together with its column names and the schema accessor that
 * connects them.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class MemberMasterData {
public:
    // A constant must equal the database column name exactly, since a mismatch shows up only as a
    // default value in the field.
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

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int animId = 0;
    int kind = 0;
    int cls = 0;
    int atk = 0;
    int atkSpeed = 0;
    // The one text field of the row; it is stored as read and not split here.
    std::string basePrices;
    int chipId = 0;
    // MemberMasterTable::SumWeight totals this per kind.
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<MemberMasterData>& Schema();
};
