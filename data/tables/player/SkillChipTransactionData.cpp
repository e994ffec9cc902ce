/*
 * Ties a skill chip record to its table through one schema, which serves both the row read and the
 * debug line, so a column missing from that list is neither loaded nor printed. The joined master
 * record lies outside the schema; a plain row read leaves it alone.
 */
#include "data/tables/player/SkillChipTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<SkillChipTransactionData>& SkillChipTransactionData::Schema() {
    // Built on the first call, so a static initialiser in another file can ask for it at any time.
    static const TableSchema<SkillChipTransactionData> schema(
        "SkillChipTransaction", COL_ID,
        {
            {COL_ID, &SkillChipTransactionData::id},
            {COL_CHIPID, &SkillChipTransactionData::chipId},
            {COL_RANK, &SkillChipTransactionData::rank},
            {COL_LEVEL, &SkillChipTransactionData::level},
            {COL_LEVEL_LIMIT, &SkillChipTransactionData::levelLimit},
            {COL_GRADE, &SkillChipTransactionData::grade},
            {COL_GRADEVALUE, &SkillChipTransactionData::gradeValue},
            {COL_CUSTOMIZEID, &SkillChipTransactionData::customizeId},
            {COL_LOCKFLG, &SkillChipTransactionData::lockFlg},
            {COL_SLOTID, &SkillChipTransactionData::slotId},
            {COL_REGISTERDATE, &SkillChipTransactionData::registerDate},
        });
    return schema;
}

void SkillChipTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void SkillChipTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

SkillChipTransactionData SkillChipTransactionData::Copy() const {
    if (!masterData) {
        throw engine::ArgumentError("SkillChipTransactionData::Copy of id " + std::to_string(id) +
                                    " without its master record");
    }
    // The id is copied too, so the copy keeps the original's primary key until someone changes it.
    SkillChipTransactionData copy = *this;
    copy.registerDate.clear();
    return copy;
}
