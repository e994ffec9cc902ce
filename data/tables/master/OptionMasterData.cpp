#include "data/tables/master/OptionMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<OptionMasterData>& OptionMasterData::Schema() {
    static const TableSchema<OptionMasterData> schema("OptionMaster", "statusKindId",
                                                      {
                                                          {"statusKindId", &OptionMasterData::statusKindId},
                                                          {"minValue", &OptionMasterData::minValue},
                                                          {"maxValue", &OptionMasterData::maxValue},
                                                          {"dispCorrect", &OptionMasterData::dispCorrect},
                                                          {"realCorrect", &OptionMasterData::realCorrect},
                                                          {"weight", &OptionMasterData::weight},
                                                      });
    return schema;
}

void OptionMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void OptionMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
