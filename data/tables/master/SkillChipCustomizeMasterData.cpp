#include "data/tables/master/SkillChipCustomizeMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<SkillChipCustomizeMasterData>& SkillChipCustomizeMasterData::Schema() {
    static const TableSchema<SkillChipCustomizeMasterData> schema(
        "SkillChipCustomizeMaster", "id",
        {
            {"id", &SkillChipCustomizeMasterData::id},
            {"nameId", &SkillChipCustomizeMasterData::nameId},
            {"descriptionId", &SkillChipCustomizeMasterData::descriptionId},
            {"weight", &SkillChipCustomizeMasterData::weight},
        });
    return schema;
}

void SkillChipCustomizeMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void SkillChipCustomizeMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
