/*
 * Joins the MemberMaster columns to their fields in one schema, through which rows are both loaded
 * and logged.
 */
#include "data/tables/master/MemberMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<MemberMasterData>& MemberMasterData::Schema() {
    // Static, so the list of pairs is built once rather than for each row read, and the returned
    // reference stays valid after the call.
    static const TableSchema<MemberMasterData> schema(
        "MemberMaster", COL_ID,
        {
            {COL_ID, &MemberMasterData::id},
            {COL_NAMEID, &MemberMasterData::nameId},
            {COL_DESCRIPTIONID, &MemberMasterData::descriptionId},
            {COL_ANIMID, &MemberMasterData::animId},
            {COL_KIND, &MemberMasterData::kind},
            {COL_CLS, &MemberMasterData::cls},
            {COL_ATK, &MemberMasterData::atk},
            {COL_ATKSPEED, &MemberMasterData::atkSpeed},
            {COL_BASEPRICES, &MemberMasterData::basePrices},
            {COL_CHIPID, &MemberMasterData::chipId},
            {COL_WEIGHT, &MemberMasterData::weight},
        });
    return schema;
}

void MemberMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void MemberMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
