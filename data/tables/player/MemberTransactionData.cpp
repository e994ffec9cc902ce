/*
 * Ties each MemberTransaction column to a field in one schema, which loading and logging both go
 * through, and makes duplicates of members. A duplicate needs the joined master record, so it has
 * to start from a joined read, not from PutData alone.
 */
#include "data/tables/player/MemberTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<MemberTransactionData>& MemberTransactionData::Schema() {
    static const TableSchema<MemberTransactionData> schema(
        "MemberTransaction", COL_ID,
        {
            {COL_ID, &MemberTransactionData::id},
            {COL_MEMBERID, &MemberTransactionData::memberId},
            {COL_RANK, &MemberTransactionData::rank},
            {COL_LEVEL, &MemberTransactionData::level},
            {COL_LEVELLIMIT, &MemberTransactionData::levelLimit},
            {COL_GRADE, &MemberTransactionData::grade},
            {COL_GRADEVALUE, &MemberTransactionData::gradeValue},
            {COL_OPTIONIDS, &MemberTransactionData::optionIds},
            {COL_OPTIONVALUES, &MemberTransactionData::optionValues},
            {COL_LOCKFLG, &MemberTransactionData::lockFlg},
            {COL_SLOTID, &MemberTransactionData::slotId},
            {COL_REGISTERDATE, &MemberTransactionData::registerDate},
        });
    return schema;
}

void MemberTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MemberTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

MemberTransactionData MemberTransactionData::Copy() const {
    if (!masterData) {
        throw engine::ArgumentError("MemberTransactionData::Copy of id " + std::to_string(id) +
                                    " without its master record");
    }
    MemberTransactionData copy = *this;
    // The blank date makes PrepareWrite stamp the copy anew when it is written. The id and slotId
    // stay those of the source, so Update on the copy would write over the source row;
    // AddNewRecord gives it a fresh id.
    copy.registerDate.clear();
    return copy;
}
