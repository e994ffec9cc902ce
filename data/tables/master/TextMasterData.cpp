#include "data/tables/master/TextMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<TextMasterData>& TextMasterData::Schema() {
    static const TableSchema<TextMasterData> schema("TextMaster", "id",
                                                    {
                                                        {"id", &TextMasterData::id},
                                                        {"define", &TextMasterData::define},
                                                    });
    return schema;
}

void TextMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void TextMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
