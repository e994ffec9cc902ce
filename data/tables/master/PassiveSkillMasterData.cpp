/*
 * Joins the PassiveSkillMaster columns to the fields of PassiveSkillMasterData and registers its
 * table class. PutData and DebugPrint share that list, so a column added there reaches both.
 */
#include "data/tables/master/PassiveSkillMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<PassiveSkillMasterTable> TABLE;

const TableSchema<PassiveSkillMasterData>& PassiveSkillMasterData::Schema() {
    // Function-local, so it is ready even if another file asks for it during static
    // initialisation.
    static const TableSchema<PassiveSkillMasterData> schema(
        "PassiveSkillMaster", COL_ID,
        {
            {COL_ID, &PassiveSkillMasterData::id},
            {COL_NAMEID, &PassiveSkillMasterData::nameId},
            {COL_DESCRIPTIONID, &PassiveSkillMasterData::descriptionId},
            {COL_SPECKIND, &PassiveSkillMasterData::specKind},
            {COL_SPECVALUE, &PassiveSkillMasterData::specValue},
            {COL_MAXLEVEL, &PassiveSkillMasterData::maxLevel},
        });
    return schema;
}

void PassiveSkillMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void PassiveSkillMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
