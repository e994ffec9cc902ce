/*
 * Holds one row of game state as plain public fields, together with the column names that tie them
 * to the database. Dates, total play time and most flags stay in their text form; only the
 * counters in questLimitedFlgs have methods that interpret it. Changing a field or calling a
 * setter alters this object alone, so the row must be written through its table afterwards.
 */
#pragma once

#include "data/sqlite/TableSchema.h"

#include <cstdint>
#include <string>

// A player row.
class GameTransactionData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_EXP = "exp";
    static constexpr const char* COL_NAME = "name";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_MAXLEVEL = "maxLevel";
    static constexpr const char* COL_LEVELUPPOINT = "levelUpPoint";
    static constexpr const char* COL_FAME = "fame";
    static constexpr const char* COL_STAMINA = "stamina";
    static constexpr const char* COL_REINCARNATIONNUM = "reincarnationNum";
    static constexpr const char* COL_LASTFINISHDATE = "lastFinishDate";
    static constexpr const char* COL_lastLoginBonusDate = "lastLoginBonusDate";
    // A second name for the same column; the schema lists that column once.
    static constexpr const char* COL_LASTLOGINBONUSDATE = COL_lastLoginBonusDate;
    static constexpr const char* COL_TOTALPLAYTIME = "totalPlayTime";
    static constexpr const char* COL_TOTALLOGINDATE = "totalLoginDate";
    static constexpr const char* COL_ELAPSEDSECONDS = "elapsedSeconds";
    static constexpr const char* COL_QUESTDATE = "questDate";
    static constexpr const char* COL_QUESTTIMEZONEFLGS = "questTimezoneFlgs";
    static constexpr const char* COL_QUESTLIMITEDFLGS = "questLimitedFlgs";
    static constexpr const char* COL_TUTORIALFINISHDATE = "tutorialFinishDate";
    static constexpr const char* COL_VELTRACEFLGS = "veltraceFlgs";
    static constexpr const char* COL_EACHFLGS = "eachFlgs";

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
    // Numbers joined by dots, such as "0.2.0", where the position tells which counter it is.
    std::string questLimitedFlgs;
    std::string tutorialFinishDate;
    std::string veltraceFlgs;
    std::string eachFlgs;

    // The shortest list a write leaves behind. Reads do not depend on it.
    static constexpr int QUEST_LIMITED_FLG_NUM = 10;

    int64_t GetHaveExp() const { return exp; }
    // Saturating: the sum stays within the 64-bit range instead of wrapping.
    void AddExp(int64_t add);
    // Works by adding the negated value, so a negative sub raises exp.
    void SubExp(int64_t sub);

    // One of the daily counters in questLimitedFlgs. A position the stored list lacks (a shorter
    // list from an older file) or cannot read reads as 0; a write pads the list to ten entries.
    int GetQuestLimitedFlg(int index) const;
    // A negative index throws engine::ArgumentError, here and in the getter.
    void SetQuestLimitedFlg(int index, int value);

    void PutData(const DataRow& row);
    void DebugPrint() const;

    // A new stored field needs three things that agree: a column name above, a member, and an
    // entry in this schema.
    static const TableSchema<GameTransactionData>& Schema();
};
