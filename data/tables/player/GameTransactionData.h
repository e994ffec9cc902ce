#pragma once

#include "data/sqlite/TableSchema.h"

#include <cstdint>
#include <string>

// A player row.
class GameTransactionData {
public:
    int id = 0;
    int64_t exp = 0;
    std::string name;
    int level = 0;
    int maxLevel = 0;
    int levelUpPoint = 0;
    int fame = 0;
    int stamina = 0;
    int reincarnationNum = 0;
    std::string lastFinishDate;
    std::string lastLoginBonusDate;
    std::string totalPlayTime;
    int totalLoginDate = 0;
    int elapsedSeconds = 0;
    std::string questDate;
    std::string questTimezoneFlgs;
    std::string questLimitedFlgs;
    std::string tutorialFinishDate;
    std::string veltraceFlgs;
    std::string eachFlgs;

    static constexpr int QUEST_LIMITED_FLG_NUM = 10;

    int64_t GetHaveExp() const { return exp; }
    // Saturating: the sum stays within the 64-bit range instead of wrapping.
    void AddExp(int64_t add);
    void SubExp(int64_t sub);

    // One of the daily counters in questLimitedFlgs. A position the stored list lacks (a shorter
    // list from an older file) or cannot read reads as 0; a write pads the list to ten entries.
    int GetQuestLimitedFlg(int index) const;
    void SetQuestLimitedFlg(int index, int value);

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<GameTransactionData>& Schema();
};
