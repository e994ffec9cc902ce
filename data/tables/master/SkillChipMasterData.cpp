/*
 * Carries SkillChipMaster rows into SkillChipMasterData and from there to the log. Schema() holds
 * the one list of column and field pairs. PutData uses it to fill the object, and DebugPrint uses
 * it to build the log line.
 */
#include "data/tables/master/SkillChipMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<SkillChipMasterData>& SkillChipMasterData::Schema() {
    // A new column needs a constant, a field and an entry here; without the entry the field is
    // neither read nor printed.
    static const TableSchema<SkillChipMasterData> schema(
        "SkillChipMaster", COL_ID,
        {
            {COL_ID, &SkillChipMasterData::id},
            {COL_NAMEID, &SkillChipMasterData::nameId},
            {COL_DESCRIPTIONID, &SkillChipMasterData::descriptionId},
            {COL_ANIMID, &SkillChipMasterData::animId},
            {COL_KIND, &SkillChipMasterData::kind},
            {COL_CLS, &SkillChipMasterData::cls},
            {COL_ADDSTATEID, &SkillChipMasterData::addStateId},
            {COL_ADDSTATEINVOKERATE, &SkillChipMasterData::addStateInvokeRate},
            {COL_SPECKIND, &SkillChipMasterData::specKind},
            {COL_SPECVALUE, &SkillChipMasterData::specValue},
            {COL_FIXEDOPTIONID, &SkillChipMasterData::fixedOptionId},
            {COL_FIXEDOPTIONVALUE, &SkillChipMasterData::fixedOptionValue},
            {COL_ATKNUM, &SkillChipMasterData::atkNum},
            {COL_AVAILABLETIME, &SkillChipMasterData::availableTime},
            {COL_USEMP, &SkillChipMasterData::useMp},
            {COL_COOLTIME, &SkillChipMasterData::coolTime},
            {COL_BASEPRICES, &SkillChipMasterData::basePrices},
            {COL_NEEDCHARACTERLEVEL, &SkillChipMasterData::needCharacterLevel},
            {COL_POWERUPABLEFLG, &SkillChipMasterData::powerUpAbleFlg},
            {COL_CREATEABLEFLG, &SkillChipMasterData::createAbleFlg},
        });
    return schema;
}

// Writes into this object, so one that is reused for several rows ends up with the values of the
// last.
void SkillChipMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void SkillChipMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
