#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class TextMasterData {
public:
    int id = 0;
    std::string define;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<TextMasterData>& Schema();
};
