#include "data/tables/master/MaterialMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<MaterialMasterData>& MaterialMasterData::Schema() {
    static const TableSchema<MaterialMasterData> schema(
        "MaterialMaster", "id",
        {
            {"id", &MaterialMasterData::id},
            {"nameId", &MaterialMasterData::nameId},
            {"descriptionId", &MaterialMasterData::descriptionId},
            {"optionIdsA", &MaterialMasterData::optionIdsA},
            {"optionValuesA", &MaterialMasterData::optionValuesA},
            {"optionIdsB", &MaterialMasterData::optionIdsB},
            {"optionValuesB", &MaterialMasterData::optionValuesB},
            {"optionIdsC", &MaterialMasterData::optionIdsC},
            {"optionValuesC", &MaterialMasterData::optionValuesC},
            {"optionIdsD", &MaterialMasterData::optionIdsD},
            {"optionValuesD", &MaterialMasterData::optionValuesD},
            {"optionIdsE", &MaterialMasterData::optionIdsE},
            {"optionValuesE", &MaterialMasterData::optionValuesE},
            {"optionIdsF", &MaterialMasterData::optionIdsF},
            {"optionValuesF", &MaterialMasterData::optionValuesF},
            {"weight", &MaterialMasterData::weight},
        });
    return schema;
}

void MaterialMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MaterialMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
