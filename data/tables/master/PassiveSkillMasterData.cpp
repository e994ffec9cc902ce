#include "data/tables/master/PassiveSkillMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<PassiveSkillMasterData>& PassiveSkillMasterData::Schema() {
    static const TableSchema<PassiveSkillMasterData> schema(
        "PassiveSkillMaster", "id",
        {
            {"id", &PassiveSkillMasterData::id},
            {"nameId", &PassiveSkillMasterData::nameId},
            {"descriptionId", &PassiveSkillMasterData::descriptionId},
            {"specKind", &PassiveSkillMasterData::specKind},
            {"specValue", &PassiveSkillMasterData::specValue},
            {"maxLevel", &PassiveSkillMasterData::maxLevel},
        });
    return schema;
}

void PassiveSkillMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void PassiveSkillMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
