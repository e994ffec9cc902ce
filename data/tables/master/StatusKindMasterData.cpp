#include "data/tables/master/StatusKindMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<StatusKindMasterData>& StatusKindMasterData::Schema() {
    static const TableSchema<StatusKindMasterData> schema(
        "StatusKindMaster", "id",
        {
            {"id", &StatusKindMasterData::id},
            {"nameId", &StatusKindMasterData::nameId},
            {"descriptionId", &StatusKindMasterData::descriptionId},
            {"kind", &StatusKindMasterData::kind},
            {"positiveFlg", &StatusKindMasterData::positiveFlg},
            {"correctAbleFlg", &StatusKindMasterData::correctAbleFlg},
        });
    return schema;
}

void StatusKindMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void StatusKindMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
