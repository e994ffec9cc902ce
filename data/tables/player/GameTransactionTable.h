#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/GameTransactionData.h"

#include <memory>

// The one game-state row (id 1), read once and kept: every reader shares the cached record,
// changes it in memory and writes it back with Update().
class GameTransactionTable : public AbstractDbTable<GameTransactionData> {
public:
    static constexpr int GAME_ROW_ID = 1;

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

    explicit GameTransactionTable(SqliteDatabase& db);

    // The shared record, read on the first call. A missing row throws MissingTransactionRowError
    // and is looked for again on the next call.
    GameTransactionData& GetData();
    // Writes the shared record; throws engine::GameError while nothing has been read.
    void Update();
    // The write of one record; it does not touch the shared record.
    void Update(const GameTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

private:
    std::unique_ptr<GameTransactionData> mCache;
};
