#include "data/tables/master/DropItemInfoMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<DropItemInfoMasterData>& DropItemInfoMasterData::Schema() {
    static const TableSchema<DropItemInfoMasterData> schema(
        "DropItemInfoMaster", "id",
        {
            {"id", &DropItemInfoMasterData::id},
            {"equipItemDropRate", &DropItemInfoMasterData::equipItemDropRate},
            {"equipItemDropClasses", &DropItemInfoMasterData::equipItemDropClasses},
            {"elementMaterialDropRates", &DropItemInfoMasterData::elementMaterialDropRates},
            {"powerUpItemDropRate", &DropItemInfoMasterData::powerUpItemDropRate},
        });
    return schema;
}

void DropItemInfoMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DropItemInfoMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
