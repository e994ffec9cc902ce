#include "data/tables/player/SkillChipTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

const TableSchema<SkillChipTransactionData>& SkillChipTransactionData::Schema() {
    static const TableSchema<SkillChipTransactionData> schema(
        "SkillChipTransaction", "id",
        {
            {"id", &SkillChipTransactionData::id},
            {"chipId", &SkillChipTransactionData::chipId},
            {"rank", &SkillChipTransactionData::rank},
            {"level", &SkillChipTransactionData::level},
            {"levelLimit", &SkillChipTransactionData::levelLimit},
            {"grade", &SkillChipTransactionData::grade},
            {"gradeValue", &SkillChipTransactionData::gradeValue},
            {"customizeId", &SkillChipTransactionData::customizeId},
            {"lockFlg", &SkillChipTransactionData::lockFlg},
            {"slotId", &SkillChipTransactionData::slotId},
            {"registerDate", &SkillChipTransactionData::registerDate},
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
    SkillChipTransactionData copy = *this;
    copy.registerDate.clear();
    return copy;
}
