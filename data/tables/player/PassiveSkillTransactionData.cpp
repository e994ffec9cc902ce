/*
 * Loads and logs a talent's level through one schema; masterData has no column in it, so PutData
 * leaves it alone.
 */
#include "data/tables/player/PassiveSkillTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<PassiveSkillTransactionData>& PassiveSkillTransactionData::Schema() {
    static const TableSchema<PassiveSkillTransactionData> schema(
        "PassiveSkillTransaction", COL_SKILLID,
        {
            {COL_SKILLID, &PassiveSkillTransactionData::skillId},
            {COL_LEVEL, &PassiveSkillTransactionData::level},
        });
    return schema;
}

void PassiveSkillTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void PassiveSkillTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

// masterData is held by value, so the plain copy duplicates it too, and an empty one stays empty.
PassiveSkillTransactionData PassiveSkillTransactionData::Copy() const { return *this; }
