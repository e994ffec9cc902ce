#include "data/tables/player/MemberTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<MemberTransactionData>& MemberTransactionData::Schema() {
    static const TableSchema<MemberTransactionData> schema(
        "MemberTransaction", "id",
        {
            {"id", &MemberTransactionData::id},
            {"memberId", &MemberTransactionData::memberId},
            {"rank", &MemberTransactionData::rank},
            {"level", &MemberTransactionData::level},
            {"levelLimit", &MemberTransactionData::levelLimit},
            {"grade", &MemberTransactionData::grade},
            {"gradeValue", &MemberTransactionData::gradeValue},
            {"optionIds", &MemberTransactionData::optionIds},
            {"optionValues", &MemberTransactionData::optionValues},
            {"lockFlg", &MemberTransactionData::lockFlg},
            {"slotId", &MemberTransactionData::slotId},
            {"registerDate", &MemberTransactionData::registerDate},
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
    copy.registerDate.clear();
    return copy;
}
