#pragma once

#include "data/tables/master/ItemChipMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class ItemChipTransactionData {
public:
    static constexpr const char* COL_CHIPID = "chipId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_SLOTID = "slotId";
    static constexpr const char* COL_RELEASEFLG = "releaseFlg";

    int chipId = 0;
    int level = 0;
    int slotId = 999;
    bool releaseFlg = false;

    std::optional<ItemChipMasterData> masterData;

    // chipId, level, slotId and the master record; releaseFlg is left false, so a copy of a
    // created chip reads as not created.
    ItemChipTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ItemChipTransactionData>& Schema();
};
