#pragma once

#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <cstdint>
#include <optional>
#include <string>

// The stock of one stackable item. Add and Draw mark the record; the table writes only marked
// records outside a merge and clears the mark once the write has succeeded.
class ExpandableItemTransactionData {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_NUM = "num";

    ExpandableItemTransactionData() = default;
    ExpandableItemTransactionData(int id, int64_t count) : itemId(id), num(count) {}

    int itemId = 0;
    // Kept within 0 and Define::MAX_ITEM_NUM by Add and Draw.
    int64_t num = 0;
    bool isUpdate = false;

    std::optional<ExpandableItemMasterData> masterData;

    int64_t GetNum() const { return num; }
    // n of 0 or less changes nothing and marks nothing; a sum past Define::MAX_ITEM_NUM (or past
    // the 64-bit range) stays at Define::MAX_ITEM_NUM.
    void Add(int64_t n);
    // n of 0 or less changes nothing; a result below 0 is 0.
    void Draw(int64_t n);

    // Records come from the table's own reader; filling one from a row here is refused.
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ExpandableItemTransactionData>& Schema();
};
