/*
 * Keeps the stock arithmetic of one stackable item within its limits and marks the record as
 * changed, which the table later uses to decide what to write.
 */
#include "data/tables/player/ExpandableItemTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"

const TableSchema<ExpandableItemTransactionData>& ExpandableItemTransactionData::Schema() {
    static const TableSchema<ExpandableItemTransactionData> schema(
        "ExpandableItemTransaction", COL_ITEMID,
        {
            {COL_ITEMID, &ExpandableItemTransactionData::itemId},
            {COL_NUM, &ExpandableItemTransactionData::num},
        });
    return schema;
}

void ExpandableItemTransactionData::Add(int64_t n) {
    if (n <= 0) {
        return;
    }
    isUpdate = true;
    // Compares before adding, so the sum cannot overflow. Were the limit 100, num 95 and n 10,
    // then 95 exceeds 90 and the result is 100.
    num = num > Define::MAX_ITEM_NUM - n ? Define::MAX_ITEM_NUM : num + n;
}

void ExpandableItemTransactionData::Draw(int64_t n) {
    if (n <= 0) {
        return;
    }
    isUpdate = true;
    // Drawing 8 from a stock of 5 gives 0, with no sign to the caller that 3 were lacking.
    num = num < n ? 0 : num - n;
}

void ExpandableItemTransactionData::PutData(const DataRow&) {
    throw engine::GameError("ExpandableItemTransactionData is read by its table, not by itself");
}

void ExpandableItemTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
