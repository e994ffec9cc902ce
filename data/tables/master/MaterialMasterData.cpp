/*
 * Maps MaterialMaster rows to fields, including six lettered pairs of option columns, through one
 * schema shared by loading and logging.
 */
#include "data/tables/master/MaterialMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<MaterialMasterData>& MaterialMasterData::Schema() {
    // The option entries differ only in their last letter and all bind to strings, so a mixed-up
    // letter would compile and load the wrong group; check the constant and the member together
    // when editing.
    static const TableSchema<MaterialMasterData> schema(
        "MaterialMaster", COL_ID,
        {
            {COL_ID, &MaterialMasterData::id},
            {COL_NAMEID, &MaterialMasterData::nameId},
            {COL_DESCRIPTIONID, &MaterialMasterData::descriptionId},
            {COL_OPTIONIDSA, &MaterialMasterData::optionIdsA},
            {COL_OPTIONVALUESA, &MaterialMasterData::optionValuesA},
            {COL_OPTIONIDSB, &MaterialMasterData::optionIdsB},
            {COL_OPTIONVALUESB, &MaterialMasterData::optionValuesB},
            {COL_OPTIONIDSC, &MaterialMasterData::optionIdsC},
            {COL_OPTIONVALUESC, &MaterialMasterData::optionValuesC},
            {COL_OPTIONIDSD, &MaterialMasterData::optionIdsD},
            {COL_OPTIONVALUESD, &MaterialMasterData::optionValuesD},
            {COL_OPTIONIDSE, &MaterialMasterData::optionIdsE},
            {COL_OPTIONVALUESE, &MaterialMasterData::optionValuesE},
            {COL_OPTIONIDSF, &MaterialMasterData::optionIdsF},
            {COL_OPTIONVALUESF, &MaterialMasterData::optionValuesF},
            {COL_WEIGHT, &MaterialMasterData::weight},
        });
    return schema;
}

void MaterialMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

// Prints from the same schema that loads the row, so a column added there also reaches the log.
void MaterialMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
