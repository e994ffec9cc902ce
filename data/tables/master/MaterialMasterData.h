#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class MaterialMasterData {
public:
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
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
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<MaterialMasterData>& Schema();
};
