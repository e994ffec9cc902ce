/*
 * Holds one GameTransaction row in memory, with numbers starting at 0 and strings empty until
 * PutData fills them through the shared schema.
 */
#pragma once

#include "data/TableSchema.h"

#include <string>

// A player row.
class GameTransactionData {
public:
    int id = 0;
    // 64-bit, unlike the other counters: 3000000000 fits here but exceeds a 32-bit int's
    // 2147483647.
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
    // A number, although the similarly named totalPlayTime is text.
    int totalLoginDate = 0;
    int elapsedSeconds = 0;
    std::string questDate;
    std::string questTimezoneFlgs;
    std::string questLimitedFlgs;
    std::string tutorialFinishDate;
    std::string veltraceFlgs;
    std::string eachFlgs;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<GameTransactionData>& Schema();
};
