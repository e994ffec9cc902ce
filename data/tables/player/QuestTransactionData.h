/*
 * Holds one quest row with its level, floor, dates and reward, plus the two master records a
 * joined read attaches. QuestTransactionTable fills the columns through PutData first and the
 * optionals after that.
 */
#pragma once

#include "data/tables/master/QuestMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class QuestTransactionData {
public:
    static constexpr const char* COL_QUESTID = "questId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_DUNGEONSUBID = "dungeonSubId";
    static constexpr const char* COL_OCCERDATE = "occerDate";
    static constexpr const char* COL_FINISHDATE = "finishDate";
    static constexpr const char* COL_REWARDKIND = "rewardKind";
    static constexpr const char* COL_REWARDID = "rewardId";
    static constexpr const char* COL_REWARDITEMNUM = "rewardItemNum";

    int questId = 0;
    int level = 0;
    int floor = 0;
    int bossId = 0;
    int dungeonSubId = 0;
    // Both dates are kept as text and pass through SQLite's datetime() when quests are sorted or
    // expired, so they must be in a form it can parse.
    std::string occerDate;
    std::string finishDate;
    int rewardKind = 0;
    int rewardId = 0;
    int rewardItemNum = 0;

    // Matched by questId, the one below by dungeonSubId; both stay empty when only PutData has
    // run, so test them before use.
    std::optional<QuestMasterData> masterData;
    std::optional<DungeonSubMasterData> subSpecData;

    // The columns with independent copies of the joined master records.
    QuestTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<QuestTransactionData>& Schema();
};
