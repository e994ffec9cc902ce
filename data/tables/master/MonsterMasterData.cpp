#include "data/tables/master/MonsterMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<MonsterMasterData>& MonsterMasterData::Schema() {
    static const TableSchema<MonsterMasterData> schema(
        "MonsterMaster", "id",
        {
            {"id", &MonsterMasterData::id},
            {"nameId", &MonsterMasterData::nameId},
            {"descriptionId", &MonsterMasterData::descriptionId},
            {"iconId", &MonsterMasterData::iconId},
            {"animId", &MonsterMasterData::animId},
            {"kind", &MonsterMasterData::kind},
            {"type", &MonsterMasterData::type},
            {"cls", &MonsterMasterData::cls},
            {"bossFlg", &MonsterMasterData::bossFlg},
            {"hp", &MonsterMasterData::hp},
            {"str", &MonsterMasterData::str},
            {"vit", &MonsterMasterData::vit},
            {"hit", &MonsterMasterData::hit},
            {"avoid", &MonsterMasterData::avoid},
            {"atkSpeed", &MonsterMasterData::atkSpeed},
            {"atkNum", &MonsterMasterData::atkNum},
            {"poisonAtkRate", &MonsterMasterData::poisonAtkRate},
            {"paralysisAtkRate", &MonsterMasterData::paralysisAtkRate},
            {"blindAtkRate", &MonsterMasterData::blindAtkRate},
            {"silentAtkRate", &MonsterMasterData::silentAtkRate},
            {"panicAtkRate", &MonsterMasterData::panicAtkRate},
            {"slowAtkRate", &MonsterMasterData::slowAtkRate},
            {"undeadAtkRate", &MonsterMasterData::undeadAtkRate},
            {"counterRate", &MonsterMasterData::counterRate},
            {"reflectDamageRate", &MonsterMasterData::reflectDamageRate},
            {"continueActionRate", &MonsterMasterData::continueActionRate},
            {"criticalRate", &MonsterMasterData::criticalRate},
            {"criticalDamageRate", &MonsterMasterData::criticalDamageRate},
            {"fixDamage", &MonsterMasterData::fixDamage},
            {"drainHpRate", &MonsterMasterData::drainHpRate},
            {"poisonRes", &MonsterMasterData::poisonRes},
            {"paralysisRes", &MonsterMasterData::paralysisRes},
            {"blindRes", &MonsterMasterData::blindRes},
            {"silentRes", &MonsterMasterData::silentRes},
            {"panicRes", &MonsterMasterData::panicRes},
            {"slowRes", &MonsterMasterData::slowRes},
            {"undeadRes", &MonsterMasterData::undeadRes},
            {"autoHealHpValue", &MonsterMasterData::autoHealHpValue},
            {"autoHealHpInterval", &MonsterMasterData::autoHealHpInterval},
            {"exp", &MonsterMasterData::exp},
        });
    return schema;
}

void MonsterMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MonsterMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
