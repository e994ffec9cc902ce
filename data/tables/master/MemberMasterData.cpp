#include "data/tables/master/MemberMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<MemberMasterData>& MemberMasterData::Schema() {
    static const TableSchema<MemberMasterData> schema("MemberMaster", "id",
                                                      {
                                                          {"id", &MemberMasterData::id},
                                                          {"nameId", &MemberMasterData::nameId},
                                                          {"descriptionId", &MemberMasterData::descriptionId},
                                                          {"animId", &MemberMasterData::animId},
                                                          {"kind", &MemberMasterData::kind},
                                                          {"cls", &MemberMasterData::cls},
                                                          {"atk", &MemberMasterData::atk},
                                                          {"atkSpeed", &MemberMasterData::atkSpeed},
                                                          {"basePrices", &MemberMasterData::basePrices},
                                                          {"chipId", &MemberMasterData::chipId},
                                                          {"weight", &MemberMasterData::weight},
                                                      });
    return schema;
}

void MemberMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MemberMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
