/*
 * Declares the database access for GameTransactionData rows. The constructor hands the connection
 * and the row schema to the base, and the two overrides supply the write and merge steps on top of
 * it.
 */
#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/GameTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class GameTransactionTable : public AbstractDbTable<GameTransactionData> {
public:
    // These names repeat the string literals in GameTransactionData::Schema(), which does not use
    // the constants. Renaming a column therefore means editing both places, since the compiler
    // cannot notice a mismatch between them.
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
    static constexpr const char* COL_LASTLOGINBONUSDATE = "lastLoginBonusDate";
    static constexpr const char* COL_TOTALPLAYTIME = "totalPlayTime";
    static constexpr const char* COL_TOTALLOGINDATE = "totalLoginDate";
    static constexpr const char* COL_ELAPSEDSECONDS = "elapsedSeconds";
    static constexpr const char* COL_QUESTDATE = "questDate";
    static constexpr const char* COL_QUESTTIMEZONEFLGS = "questTimezoneFlgs";
    static constexpr const char* COL_QUESTLIMITEDFLGS = "questLimitedFlgs";
    static constexpr const char* COL_TUTORIALFINISHDATE = "tutorialFinishDate";
    static constexpr const char* COL_VELTRACEFLGS = "veltraceFlgs";
    static constexpr const char* COL_EACHFLGS = "eachFlgs";

    explicit GameTransactionTable(SqliteDatabase& db);

    // Writes the whole record, so pass one with every field filled, not only the changed ones.
    void Update(const GameTransactionData& data) override;
    // The implementation ignores both version numbers and uses only oldDb as the source.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
