/*
 * Describes OptionMaster in one column-to-field list, which row reading and the debug line both
 * follow.
 */
#include "data/tables/master/OptionMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<OptionMasterData>& OptionMasterData::Schema() {
    // The key is statusKindId, not an id column, and it is listed again below so that its field is
    // filled like the others.
    static const TableSchema<OptionMasterData> schema("OptionMaster", COL_STATUSKINDID,
                                                      {
                                                          {COL_STATUSKINDID, &OptionMasterData::statusKindId},
                                                          {COL_MINVALUE, &OptionMasterData::minValue},
                                                          {COL_MAXVALUE, &OptionMasterData::maxValue},
                                                          {COL_DISPCORRECT, &OptionMasterData::dispCorrect},
                                                          {COL_REALCORRECT, &OptionMasterData::realCorrect},
                                                          {COL_WEIGHT, &OptionMasterData::weight},
                                                      });
    return schema;
}

// Only fields listed in the schema are set; one left out of the list would keep the value it had.
void OptionMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void OptionMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
