#include "data/tables/master/NpcMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<NpcMasterData>& NpcMasterData::Schema() {
    static const TableSchema<NpcMasterData> schema("NpcMaster", "id",
                                                   {
                                                       {"id", &NpcMasterData::id},
                                                       {"nameId", &NpcMasterData::nameId},
                                                       {"descriptionId", &NpcMasterData::descriptionId},
                                                       {"questId", &NpcMasterData::questId},
                                                   });
    return schema;
}

void NpcMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void NpcMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
