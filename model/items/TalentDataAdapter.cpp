/*
 * Lists the talents and stores their level in two steps. UpdateItemLevel changes the item's row in
 * memory, and Save must follow to write it and send the notice. No flag records a pending change,
 * unlike with skill chips.
 */
#include "model/items/TalentDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/ItemStatusNotice.h"
#include "model/items/TarrentData.h"

namespace {

PassiveSkillTransactionTable& Table() { return MyDatabase::Require<PassiveSkillTransactionTable>(); }

} // namespace

TarrentData& TalentDataAdapter::Cast(BaseData& item) {
    auto* data = dynamic_cast<TarrentData*>(&item);
    if (data == nullptr) {
        throw engine::ArgumentError("TalentDataAdapter: not a talent");
    }
    return *data;
}

std::vector<std::unique_ptr<BaseData>> TalentDataAdapter::GetItemDataList(int) {
    std::vector<PassiveSkillTransactionData> rows = Table().SelectAll();
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (PassiveSkillTransactionData& row : rows) {
        // Matched by skill id, which is also what the item returns from GetItemId.
        if (!IsExclusion(row.skillId)) {
            list.push_back(std::make_unique<TarrentData>(this, std::move(row)));
        }
    }
    return list;
}

void TalentDataAdapter::UpdateItemLevel(BaseData& item, int level, int) {
    Cast(item).GetTransactionData().level = level;
}

void TalentDataAdapter::Save(BaseData& item) {
    TarrentData& data = Cast(item);
    Table().Update(data.GetTransactionData());
    // Sent after the write and from the same row, so table and character status receive the same
    // level.
    ItemStatusNotice::Sink().ChangeTalent(data.GetTransactionData());
}
