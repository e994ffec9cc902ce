/*
 * Loads and logs MonsterMaster rows through one schema that covers two layers: the fields declared
 * in MonsterMasterData and those inherited from Status. A row passed to PutData fills both in a
 * single pass, and DebugPrint reads them back through the same list of pairs.
 */
#include "data/tables/master/MonsterMasterData.h"

#include "engine/core/Debug.h"

// The first call constructs the schema and later calls return the same object, so reading many
// monsters does not rebuild the long list.
const TableSchema<MonsterMasterData>& MonsterMasterData::Schema() {
    // Inherited members are named through MonsterMasterData as well. If this class gained its own
    // field with the name of a Status field, such as hp, that pair would bind to the new field and
    // the Status one would no longer be filled.
    static const TableSchema<MonsterMasterData> schema(
        "MonsterMaster", COL_ID,
        {
            {COL_ID, &MonsterMasterData::id},
            {COL_NAMEID, &MonsterMasterData::nameId},
            {COL_DESCRIPTIONID, &MonsterMasterData::descriptionId},
            {COL_ICONID, &MonsterMasterData::iconId},
            {COL_ANIMID, &MonsterMasterData::animId},
            {COL_KIND, &MonsterMasterData::kind},
            {COL_TYPE, &MonsterMasterData::type},
            {COL_CLS, &MonsterMasterData::cls},
            {COL_BOSSFLG, &MonsterMasterData::bossFlg},
            {COL_HP, &MonsterMasterData::hp},
            {COL_STR, &MonsterMasterData::str},
            {COL_VIT, &MonsterMasterData::vit},
            {COL_HIT, &MonsterMasterData::hit},
            {COL_AVOID, &MonsterMasterData::avoid},
            {COL_ATKSPEED, &MonsterMasterData::atkSpeed},
            {COL_ATKNUM, &MonsterMasterData::atkNum},
            {COL_POISONATKRATE, &MonsterMasterData::poisonAtkRate},
            {COL_PARALYSISATKRATE, &MonsterMasterData::paralysisAtkRate},
            {COL_BLINDATKRATE, &MonsterMasterData::blindAtkRate},
            {COL_SILENTATKRATE, &MonsterMasterData::silentAtkRate},
            {COL_PANICATKRATE, &MonsterMasterData::panicAtkRate},
            {COL_SLOWATKRATE, &MonsterMasterData::slowAtkRate},
            {COL_UNDEADATKRATE, &MonsterMasterData::undeadAtkRate},
            {COL_COUNTERRATE, &MonsterMasterData::counterRate},
            {COL_REFLECTDAMAGERATE, &MonsterMasterData::reflectDamageRate},
            {COL_CONTINUEACTIONRATE, &MonsterMasterData::continueActionRate},
            {COL_CRITICALRATE, &MonsterMasterData::criticalRate},
            {COL_CRITICALDAMAGERATE, &MonsterMasterData::criticalDamageRate},
            {COL_FIXDAMAGE, &MonsterMasterData::fixDamage},
            {COL_DRAINHPRATE, &MonsterMasterData::drainHpRate},
            {COL_POISONRES, &MonsterMasterData::poisonRes},
            {COL_PARALYSISRES, &MonsterMasterData::paralysisRes},
            {COL_BLINDRES, &MonsterMasterData::blindRes},
            {COL_SILENTRES, &MonsterMasterData::silentRes},
            {COL_PANICRES, &MonsterMasterData::panicRes},
            {COL_SLOWRES, &MonsterMasterData::slowRes},
            {COL_UNDEADRES, &MonsterMasterData::undeadRes},
            {COL_AUTOHEALHPVALUE, &MonsterMasterData::autoHealHpValue},
            {COL_AUTOHEALHPINTERVAL, &MonsterMasterData::autoHealHpInterval},
            {COL_EXP, &MonsterMasterData::exp},
        });
    return schema;
}

// One call is enough for the whole monster; the Status part needs no separate load, because its
// members are in the same schema.
void MonsterMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MonsterMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
