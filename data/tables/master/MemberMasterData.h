#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class MemberMasterData {
public:
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int animId = 0;
    int kind = 0;
    int cls = 0;
    int atk = 0;
    int atkSpeed = 0;
    std::string basePrices;
    int chipId = 0;
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<MemberMasterData>& Schema();
};
