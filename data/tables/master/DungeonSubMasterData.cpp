#include "data/tables/master/DungeonSubMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<DungeonSubMasterData>& DungeonSubMasterData::Schema() {
    static const TableSchema<DungeonSubMasterData> schema(
        "DungeonSubMaster", "id",
        {
            {"id", &DungeonSubMasterData::id},
            {"backviewId", &DungeonSubMasterData::backviewId},
            {"kindIds", &DungeonSubMasterData::kindIds},
            {"typeIds", &DungeonSubMasterData::typeIds},
            {"minClass", &DungeonSubMasterData::minClass},
            {"maxClass", &DungeonSubMasterData::maxClass},
        });
    return schema;
}

void DungeonSubMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonSubMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
