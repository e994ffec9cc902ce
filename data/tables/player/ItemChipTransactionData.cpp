/*
 * Ties a chip row to its columns for reading and debug printing, and makes partial copies of it.
 */
#include "data/tables/player/ItemChipTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<ItemChipTransactionData>& ItemChipTransactionData::Schema() {
    // masterData has no entry because it is no column of this table; PutData leaves it as it was.
    static const TableSchema<ItemChipTransactionData> schema(
        "ItemChipTransaction", COL_CHIPID,
        {
            {COL_CHIPID, &ItemChipTransactionData::chipId},
            {COL_LEVEL, &ItemChipTransactionData::level},
            {COL_SLOTID, &ItemChipTransactionData::slotId},
            {COL_RELEASEFLG, &ItemChipTransactionData::releaseFlg},
        });
    return schema;
}

void ItemChipTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ItemChipTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

ItemChipTransactionData ItemChipTransactionData::Copy() const {
    // Starts from the defaults, so a field added to the class later must be copied here or it
    // silently keeps its default.
    ItemChipTransactionData copy;
    copy.chipId = chipId;
    copy.level = level;
    copy.slotId = slotId;
    copy.masterData = masterData;
    return copy;
}
