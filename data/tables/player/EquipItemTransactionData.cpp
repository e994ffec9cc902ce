/*
 * Describes the stored columns of one equipment piece and uses them for reading and logging. Copy
 * is stricter than a plain assignment, since it demands the joined records and drops the date
 * stamp.
 */
#include "data/tables/player/EquipItemTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<EquipItemTransactionData>& EquipItemTransactionData::Schema() {
    static const TableSchema<EquipItemTransactionData> schema(
        "EquipItemTransaction", COL_ID,
        {
            {COL_ID, &EquipItemTransactionData::id},
            {COL_ITEMID, &EquipItemTransactionData::itemId},
            {COL_RANK, &EquipItemTransactionData::rank},
            {COL_LEVEL, &EquipItemTransactionData::level},
            {COL_LEVEL_LIMIT, &EquipItemTransactionData::levelLimit},
            {COL_GRADE, &EquipItemTransactionData::grade},
            {COL_GRADEVALUE, &EquipItemTransactionData::gradeValue},
            {COL_OPTIONIDS, &EquipItemTransactionData::optionIds},
            {COL_OPTIONVALUES, &EquipItemTransactionData::optionValues},
            {COL_MATERIALID, &EquipItemTransactionData::materialId},
            {COL_NICKNAMEID, &EquipItemTransactionData::nicknameId},
            {COL_LOCKFLG, &EquipItemTransactionData::lockFlg},
            {COL_PARTSID, &EquipItemTransactionData::partsId},
            {COL_REGISTERDATE, &EquipItemTransactionData::registerDate},
        });
    return schema;
}

void EquipItemTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

EquipItemTransactionData EquipItemTransactionData::Copy() const {
    // Both records must be present: with masterData set and subSpecData empty, this still throws.
    // A piece listed by the table passes even without a sub-spec row, because the table attaches a
    // sub-spec record to each row it lists.
    if (!masterData || !subSpecData) {
        throw engine::ArgumentError("EquipItemTransactionData::Copy of id " + std::to_string(id) +
                                    " without its master records");
    }
    EquipItemTransactionData copy = *this;
    // Only the copy loses its date; the source keeps its own.
    copy.registerDate.clear();
    return copy;
}
