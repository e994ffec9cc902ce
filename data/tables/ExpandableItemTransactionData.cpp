/*
 * Maps an expandable item row to a struct through one schema, which both PutData and DebugPrint
 * use.
 */
#include "data/tables/ExpandableItemTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<ExpandableItemTransactionData>& ExpandableItemTransactionData::Schema()
{
    // Static, so it is built on the first call and the returned reference stays valid.
    static const TableSchema<ExpandableItemTransactionData> schema("ExpandableItemTransaction", "itemId",
        {
            {"itemId", &ExpandableItemTransactionData::itemId},
            {"num", &ExpandableItemTransactionData::num},
        });
    return schema;
}

void ExpandableItemTransactionData::PutData(const DataRow& row)
{
    Schema().Read(row, *this);
}

void ExpandableItemTransactionData::DebugPrint() const
{
    engine::Debug::Log(Schema().DebugLine(*this));
}
