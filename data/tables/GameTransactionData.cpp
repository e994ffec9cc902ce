/*
 * Maps the GameTransaction table to the fields of its row class through one schema object. Reading
 * a row and printing one both go through that schema, so a column added to the list is picked up
 * by both without further changes here.
 */
#include "data/tables/GameTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<GameTransactionData>& GameTransactionData::Schema()
{
    // Created on the first call and shared from then on. Each entry pairs a column name with a
    // pointer to member, not with an object, which lets one schema serve every instance. The name
    // id appears twice, as a separate argument and as a column, so a rename must change both.
    static const TableSchema<GameTransactionData> schema("GameTransaction", "id",
        {
            {"id", &GameTransactionData::id},
            {"exp", &GameTransactionData::exp},
            {"name", &GameTransactionData::name},
            {"level", &GameTransactionData::level},
            {"maxLevel", &GameTransactionData::maxLevel},
            {"levelUpPoint", &GameTransactionData::levelUpPoint},
            {"fame", &GameTransactionData::fame},
            {"stamina", &GameTransactionData::stamina},
            {"reincarnationNum", &GameTransactionData::reincarnationNum},
            {"lastFinishDate", &GameTransactionData::lastFinishDate},
            {"lastLoginBonusDate", &GameTransactionData::lastLoginBonusDate},
            {"totalPlayTime", &GameTransactionData::totalPlayTime},
            {"totalLoginDate", &GameTransactionData::totalLoginDate},
            {"elapsedSeconds", &GameTransactionData::elapsedSeconds},
            {"questDate", &GameTransactionData::questDate},
            {"questTimezoneFlgs", &GameTransactionData::questTimezoneFlgs},
            {"questLimitedFlgs", &GameTransactionData::questLimitedFlgs},
            {"tutorialFinishDate", &GameTransactionData::tutorialFinishDate},
            {"veltraceFlgs", &GameTransactionData::veltraceFlgs},
            {"eachFlgs", &GameTransactionData::eachFlgs},
        });
    return schema;
}

void GameTransactionData::PutData(const DataRow& row)
{
    Schema().Read(row, *this);
}

void GameTransactionData::DebugPrint() const
{
    engine::Debug::Log(Schema().DebugLine(*this));
}
