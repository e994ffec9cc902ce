/*
 * Holds one QuestMaster row as plain values, with the column names beside the fields they fill;
 * Schema() joins the two.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class QuestMasterData {
public:
    // These strings must match the columns of QuestMaster; a misspelt one raises no error in
    // PutData but leaves its field 0 or empty.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_NPCID = "npcId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_FAME = "fame";
    static constexpr const char* COL_DUNGEONSUBIDS = "dungeonSubIds";
    static constexpr const char* COL_REWARDKINDS = "rewardKinds";
    static constexpr const char* COL_REWARDIDS = "rewardIds";
    static constexpr const char* COL_REWARDITEMNUMS = "rewardItemNums";
    static constexpr const char* COL_REWARDCOINNUM = "rewardCoinNum";
    static constexpr const char* COL_DROPITEMINFOID = "dropItemInfoId";
    static constexpr const char* COL_EXCEPTIONMONSTERIDS = "exceptionMonsterIds";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int npcId = 0;
    int kind = 0;
    int fame = 0;
    // Kept as the text of the column; nothing in this class splits it into single ids.
    std::string dungeonSubIds;
    std::string rewardKinds;
    std::string rewardIds;
    std::string rewardItemNums;
    int rewardCoinNum = 0;
    int dropItemInfoId = 0;
    std::string exceptionMonsterIds;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    // Copies by value, strings included, so changing the copy leaves this object as it is.
    QuestMasterData Copy() const { return *this; }

    static const TableSchema<QuestMasterData>& Schema();
};
