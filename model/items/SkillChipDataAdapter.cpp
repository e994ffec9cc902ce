/*
 * Lists owned chips and carries changes to the table and to the character status. Most updates
 * cast the item, change its row, write the row and then send a notice if the chip is slotted. A
 * level change stops in memory and sets mIsUpdate, and Save later writes and notifies. A lock
 * change is written without a notice.
 */
#include "model/items/SkillChipDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/ItemStatusNotice.h"
#include "model/items/SkillChipData.h"

namespace {

SkillChipTransactionTable& Table() { return MyDatabase::Require<SkillChipTransactionTable>(); }

} // namespace

// Throws on an item of another class, so the updates can use the returned reference without a
// check.
SkillChipData& SkillChipDataAdapter::Cast(BaseData& item) {
    auto* data = dynamic_cast<SkillChipData*>(&item);
    if (data == nullptr) {
        throw engine::ArgumentError("SkillChipDataAdapter: not a skill-chip item");
    }
    return *data;
}

std::vector<std::unique_ptr<BaseData>> SkillChipDataAdapter::GetItemDataList(int kind) {
    std::vector<SkillChipTransactionData> rows = Table().SelectFromItemKind(kind + 1);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (SkillChipTransactionData& row : rows) {
        if (!IsExclusion(row.id)) {
            list.push_back(std::make_unique<SkillChipData>(this, std::move(row)));
        }
    }
    return list;
}

// Passes on the row as it stands, so call it after the new values are set. A chip in no slot is
// passed over.
void SkillChipDataAdapter::ChangeNotice(const SkillChipData& data) {
    if (data.GetTransactionData().slotId != Define::NO_SLOT) {
        ItemStatusNotice::Sink().ChangeSkillChip(data.GetTransactionData());
    }
}

void SkillChipDataAdapter::UpdateItemRank(BaseData& item, int rank) {
    SkillChipData& data = Cast(item);
    data.GetTransactionData().rank = rank;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void SkillChipDataAdapter::UpdateItemLevel(BaseData& item, int level, int limit) {
    SkillChipData& data = Cast(item);
    data.GetTransactionData().level = level;
    data.GetTransactionData().levelLimit = limit;
    // The flag belongs to the adapter, not to the item. Save must therefore get this same item
    // before the level of another one is changed, or that other item's Save would find the flag
    // already cleared.
    mIsUpdate = true;
}

void SkillChipDataAdapter::UpdateItemGrade(BaseData& item, int grade, int gradeValue) {
    SkillChipData& data = Cast(item);
    data.GetTransactionData().grade = grade;
    data.GetTransactionData().gradeValue = gradeValue;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

// The index is ignored because the row holds a single customization id.
void SkillChipDataAdapter::UpdateItemCustomize(BaseData& item, int, int customizeId) {
    SkillChipData& data = Cast(item);
    data.GetTransactionData().customizeId = customizeId;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void SkillChipDataAdapter::UpdateItemLock(BaseData& item, int lockFlg) {
    SkillChipData& data = Cast(item);
    data.GetTransactionData().lockFlg = lockFlg;
    Table().Update(data.GetTransactionData());
}

void SkillChipDataAdapter::UpdateItemSlotId(BaseData& item, int slotId) {
    SkillChipData& data = Cast(item);
    // Read before the overwrite, because the take-off notice needs the slot being left: going from
    // slot 2 to none sends 2.
    const int oldSlotId = data.GetTransactionData().slotId;
    data.GetTransactionData().slotId = slotId;
    Table().Update(data.GetTransactionData());
    if (slotId == Define::NO_SLOT) {
        // A chip that was in no slot has nothing to take off, so it is written without a notice.
        if (oldSlotId != Define::NO_SLOT) {
            ItemStatusNotice::Sink().TakeOffSkillChip(oldSlotId);
        }
        return;
    }
    ChangeNotice(data);
}

bool SkillChipDataAdapter::AddItem(BaseData& item) {
    Table().AddNewRecord(Cast(item).GetTransactionData());
    return true;
}

int SkillChipDataAdapter::DeleteItem(BaseData& item, int orgId) {
    SkillChipData& data = Cast(item);
    if (data.GetTransactionData().slotId != Define::NO_SLOT) {
        // Must come before the delete: the slot update writes the row and sends the take-off
        // notice while the row still exists.
        UpdateItemSlotId(data, Define::NO_SLOT);
    }
    SkillChipTransactionTable& table = Table();
    table.DeleteFromPrimaryKey(data.GetItemId());
    // Runs after the delete so the removed row is no longer among the ids; the result for orgId
    // goes back to the caller.
    return table.ResetAllIds(orgId);
}

void SkillChipDataAdapter::ResetTransaction(BaseData& item) {
    SkillChipData& data = Cast(item);
    // Takes back the lock flag alone. Other values in memory, such as an unsaved level, stay, and
    // a row not found in the table changes nothing.
    if (std::optional<SkillChipTransactionData> stored = Table().SelectFromPrimaryKey(data.GetItemId())) {
        data.GetTransactionData().lockFlg = stored->lockFlg;
    }
}

void SkillChipDataAdapter::Save(BaseData& item) {
    // With no level change pending this returns before the cast, so the other updates, which write
    // at once, cause no second write here.
    if (!mIsUpdate) {
        return;
    }
    SkillChipData& data = Cast(item);
    mIsUpdate = false;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}
