/*
 * Names the SkillChipCustomizeMaster columns once and routes both row reading and debug output
 * through them.
 */
#include "data/tables/master/SkillChipCustomizeMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<SkillChipCustomizeMasterData>& SkillChipCustomizeMasterData::Schema() {
    // Lives until the program ends once the first call has built it, so callers may keep the
    // reference.
    static const TableSchema<SkillChipCustomizeMasterData> schema(
        "SkillChipCustomizeMaster", COL_ID,
        {
            {COL_ID, &SkillChipCustomizeMasterData::id},
            {COL_NAMEID, &SkillChipCustomizeMasterData::nameId},
            {COL_DESCRIPTIONID, &SkillChipCustomizeMasterData::descriptionId},
            {COL_WEIGHT, &SkillChipCustomizeMasterData::weight},
        });
    return schema;
}

void SkillChipCustomizeMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void SkillChipCustomizeMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
