/*
 * Selects the member rows of mFixedMasterId, leaves out excluded row ids, and hands back the
 * others as items tied to this adapter.
 */
#include "model/items/FixedMemberDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/MemberData.h"

std::vector<std::unique_ptr<BaseData>> FixedMemberDataAdapter::GetItemDataList(int) {
    MemberTransactionTable* table = &MyDatabase::Require<MemberTransactionTable>();
    std::vector<MemberTransactionData> rows = table->SelectFromMasterId(mFixedMasterId);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (MemberTransactionData& row : rows) {
        if (!IsExclusion(row.id)) {
            // Moving empties the row for good; its id must have been checked before this.
            list.push_back(std::make_unique<MemberData>(this, std::move(row)));
        }
    }
    return list;
}
