#include "data/tables/master/SkillChipMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<SkillChipMasterData>& SkillChipMasterData::Schema() {
    static const TableSchema<SkillChipMasterData> schema(
        "SkillChipMaster", "id",
        {
            {"id", &SkillChipMasterData::id},
            {"nameId", &SkillChipMasterData::nameId},
            {"descriptionId", &SkillChipMasterData::descriptionId},
            {"animId", &SkillChipMasterData::animId},
            {"kind", &SkillChipMasterData::kind},
            {"cls", &SkillChipMasterData::cls},
            {"addStateId", &SkillChipMasterData::addStateId},
            {"addStateInvokeRate", &SkillChipMasterData::addStateInvokeRate},
            {"specKind", &SkillChipMasterData::specKind},
            {"specValue", &SkillChipMasterData::specValue},
            {"fixedOptionId", &SkillChipMasterData::fixedOptionId},
            {"fixedOptionValue", &SkillChipMasterData::fixedOptionValue},
            {"atkNum", &SkillChipMasterData::atkNum},
            {"availableTime", &SkillChipMasterData::availableTime},
            {"useMp", &SkillChipMasterData::useMp},
            {"coolTime", &SkillChipMasterData::coolTime},
            {"basePrices", &SkillChipMasterData::basePrices},
            {"needCharacterLevel", &SkillChipMasterData::needCharacterLevel},
            {"powerUpAbleFlg", &SkillChipMasterData::powerUpAbleFlg},
            {"createAbleFlg", &SkillChipMasterData::createAbleFlg},
        });
    return schema;
}

void SkillChipMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void SkillChipMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
