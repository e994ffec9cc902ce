#include "data/tables/master/ExpandableItemMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<ExpandableItemMasterData>& ExpandableItemMasterData::Schema() {
    static const TableSchema<ExpandableItemMasterData> schema(
        "ExpandableItemMaster", "id",
        {
            {"id", &ExpandableItemMasterData::id},
            {"nameId", &ExpandableItemMasterData::nameId},
            {"descriptionId", &ExpandableItemMasterData::descriptionId},
            {"kind", &ExpandableItemMasterData::kind},
            {"useable", &ExpandableItemMasterData::useable},
        });
    return schema;
}

void ExpandableItemMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ExpandableItemMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
