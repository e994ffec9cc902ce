/*
 * Turns the skill chip rows of mFixedMasterId into items tied to this adapter, skipping the rows
 * whose own id is excluded.
 */
#include "model/items/FixedSkillChipDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/SkillChipData.h"

std::vector<std::unique_ptr<BaseData>> FixedSkillChipDataAdapter::GetItemDataList(int) {
    SkillChipTransactionTable* table = &MyDatabase::Require<SkillChipTransactionTable>();
    std::vector<SkillChipTransactionData> rows = table->SelectFromMasterId(mFixedMasterId);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (SkillChipTransactionData& row : rows) {
        if (!IsExclusion(row.id)) {
            // The exclusion test reads row.id before this move; swapping the two would test a
            // moved-from row.
            list.push_back(std::make_unique<SkillChipData>(this, std::move(row)));
        }
    }
    return list;
}
