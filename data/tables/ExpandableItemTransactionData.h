#pragma once

#include "data/tables/ExpandableItemMasterData.h"
#include "data/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class ExpandableItemTransactionData {
public:
    int itemId = 0;
    int64_t num = 0;

    std::optional<ExpandableItemMasterData> masterData;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ExpandableItemTransactionData>& Schema();
};
