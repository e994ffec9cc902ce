/*
 * Holds one NpcTransaction row, a bool under an integer key, and names the columns its schema maps
 * to them.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

// A player row.
class NpcTransactionData {
public:
    static constexpr const char* COL_NPCID = "npcId";
    static constexpr const char* COL_KILLFLG = "killFlg";

    int npcId = 0;
    bool killFlg = false;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<NpcTransactionData>& Schema();
};
