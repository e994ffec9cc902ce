/*
 * Pairs a quest's id with one bool; a fresh object has id 0 and the flag off until PutData fills
 * it.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

// A player row.
class QuestClearTransactionData {
public:
    static constexpr const char* COL_QUESTID = "questId";
    static constexpr const char* COL_CLEARFLG = "clearFlg";

    int questId = 0;
    bool clearFlg = false;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<QuestClearTransactionData>& Schema();
};
