#include "data/tables/master/NicknameMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<NicknameMasterData>& NicknameMasterData::Schema() {
    static const TableSchema<NicknameMasterData> schema(
        "NicknameMaster", "id",
        {
            {"id", &NicknameMasterData::id},
            {"nameId", &NicknameMasterData::nameId},
            {"descriptionId", &NicknameMasterData::descriptionId},
            {"optionIds", &NicknameMasterData::optionIds},
            {"optionValues", &NicknameMasterData::optionValues},
            {"weight", &NicknameMasterData::weight},
        });
    return schema;
}

void NicknameMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void NicknameMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
