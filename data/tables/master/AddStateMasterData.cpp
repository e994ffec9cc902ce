#include "data/tables/master/AddStateMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<AddStateMasterData>& AddStateMasterData::Schema() {
    static const TableSchema<AddStateMasterData> schema(
        "AddStateMaster", "id",
        {
            {"id", &AddStateMasterData::id},
            {"nameId", &AddStateMasterData::nameId},
            {"descriptionId", &AddStateMasterData::descriptionId},
            {"iconId", &AddStateMasterData::iconId},
            {"kind", &AddStateMasterData::kind},
        });
    return schema;
}

void AddStateMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void AddStateMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
