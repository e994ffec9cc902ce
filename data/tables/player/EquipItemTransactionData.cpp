#include "data/tables/player/EquipItemTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<EquipItemTransactionData>& EquipItemTransactionData::Schema() {
    static const TableSchema<EquipItemTransactionData> schema(
        "EquipItemTransaction", "id",
        {
            {"id", &EquipItemTransactionData::id},
            {"itemId", &EquipItemTransactionData::itemId},
            {"rank", &EquipItemTransactionData::rank},
            {"level", &EquipItemTransactionData::level},
            {"levelLimit", &EquipItemTransactionData::levelLimit},
            {"grade", &EquipItemTransactionData::grade},
            {"gradeValue", &EquipItemTransactionData::gradeValue},
            {"optionIds", &EquipItemTransactionData::optionIds},
            {"optionValues", &EquipItemTransactionData::optionValues},
            {"materialId", &EquipItemTransactionData::materialId},
            {"nicknameId", &EquipItemTransactionData::nicknameId},
            {"lockFlg", &EquipItemTransactionData::lockFlg},
            {"partsId", &EquipItemTransactionData::partsId},
            {"registerDate", &EquipItemTransactionData::registerDate},
        });
    return schema;
}

void EquipItemTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

EquipItemTransactionData EquipItemTransactionData::Copy() const {
    if (!masterData || !subSpecData) {
        throw engine::ArgumentError("EquipItemTransactionData::Copy of id " + std::to_string(id) +
                                    " without its master records");
    }
    EquipItemTransactionData copy = *this;
    copy.registerDate.clear();
    return copy;
}
