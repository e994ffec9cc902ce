/*
 * Declares one EquipItemMaster row: column names, the fields they fill, and the schema that joins
 * the two.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class EquipItemMasterData {
public:
    // Schema() takes its column names from these constants, and they must match the database
    // spelling; a name that is not found leaves the field at 0, false or an empty string.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ANIMID = "animId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_CLS = "cls";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";
    static constexpr const char* COL_FIXEDOPTIONID = "fixedOptionId";
    static constexpr const char* COL_FIXEDOPTIONVALUE = "fixedOptionValue";
    static constexpr const char* COL_BASEPRICES = "basePrices";
    static constexpr const char* COL_DROPFLG = "dropFlg";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int animId = 0;
    int kind = 0;
    int cls = 0;
    int specKind = 0;
    int specValue = 0;
    int fixedOptionId = 0;
    int fixedOptionValue = 0;
    // Kept as the column's text; nothing in this class parses it.
    std::string basePrices;
    // EquipItemMasterTable::SelectFromItemClass can filter on this column.
    bool dropFlg = false;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    // Returns a separate object, so changing the result leaves this row as it was.
    EquipItemMasterData Copy() const { return *this; }

    static const TableSchema<EquipItemMasterData>& Schema();
};
