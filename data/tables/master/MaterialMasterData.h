/*
 * Declares a MaterialMaster row, with its column names, its fields and the schema that links them.
 * The option data comes as six groups, A to F, each an ids string beside a values string.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class MaterialMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    // Each group needs both of its constants, both of its fields and both of its schema entries;
    // adding or renaming a group means changing all of them.
    static constexpr const char* COL_OPTIONIDSA = "optionIdsA";
    static constexpr const char* COL_OPTIONVALUESA = "optionValuesA";
    static constexpr const char* COL_OPTIONIDSB = "optionIdsB";
    static constexpr const char* COL_OPTIONVALUESB = "optionValuesB";
    static constexpr const char* COL_OPTIONIDSC = "optionIdsC";
    static constexpr const char* COL_OPTIONVALUESC = "optionValuesC";
    static constexpr const char* COL_OPTIONIDSD = "optionIdsD";
    static constexpr const char* COL_OPTIONVALUESD = "optionValuesD";
    static constexpr const char* COL_OPTIONIDSE = "optionIdsE";
    static constexpr const char* COL_OPTIONVALUESE = "optionValuesE";
    static constexpr const char* COL_OPTIONIDSF = "optionIdsF";
    static constexpr const char* COL_OPTIONVALUESF = "optionValuesF";
    static constexpr const char* COL_WEIGHT = "weight";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    // These hold the column text unparsed, and an empty string can mean an empty value, a NULL or
    // a missing column.
    std::string optionIdsA;
    std::string optionValuesA;
    std::string optionIdsB;
    std::string optionValuesB;
    std::string optionIdsC;
    std::string optionValuesC;
    std::string optionIdsD;
    std::string optionValuesD;
    std::string optionIdsE;
    std::string optionValuesE;
    std::string optionIdsF;
    std::string optionValuesF;
    // MaterialMasterTable::SumWeight adds this column up over the whole table.
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<MaterialMasterData>& Schema();
};
