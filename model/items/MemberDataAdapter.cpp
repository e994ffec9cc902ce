/*
 * Lists owned members by class and writes their changes to the member table, telling the character
 * status about those in the party. Rank, grade, lock and slot are stored at once; level and limit
 * wait in memory until Save. Where a change is announced, the table is updated first and the
 * notice follows. DeleteItem goes through UpdateItemSlotId to get a member out of the party.
 */
#include "model/items/MemberDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/ItemStatusNotice.h"
#include "model/items/MemberData.h"

namespace {

MemberTransactionTable& Table() { return MyDatabase::Require<MemberTransactionTable>(); }

} // namespace

MemberData& MemberDataAdapter::Cast(BaseData& item) {
    auto* data = dynamic_cast<MemberData*>(&item);
    if (data == nullptr) {
        throw engine::ArgumentError("MemberDataAdapter: not a member item");
    }
    return *data;
}

std::vector<std::unique_ptr<BaseData>> MemberDataAdapter::GetItemDataList(int kind) {
    // Tab 0 lists class 1, tab 1 class 2.
    std::vector<MemberTransactionData> rows = Table().SelectFromItemClass(kind + 1);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (MemberTransactionData& row : rows) {
        if (!IsExclusion(row.id)) {
            list.push_back(std::make_unique<MemberData>(this, std::move(row)));
        }
    }
    return list;
}

// Passes the changed row on only for a member in a slot; members outside the party send nothing.
void MemberDataAdapter::ChangeNotice(const MemberData& data) {
    if (data.GetTransactionData().slotId != Define::NO_SLOT) {
        ItemStatusNotice::Sink().ChangePartyMember(data.GetTransactionData());
    }
}

void MemberDataAdapter::UpdateItemRank(BaseData& item, int rank) {
    MemberData& data = Cast(item);
    data.GetTransactionData().rank = rank;
    Table().Update(data.GetTransactionData());
    // Sent after the table write, so a receiver that looks the row up finds the new rank.
    ChangeNotice(data);
}

void MemberDataAdapter::UpdateItemLevel(BaseData& item, int level, int limit) {
    MemberData& data = Cast(item);
    data.GetTransactionData().level = level;
    data.GetTransactionData().levelLimit = limit;
    // Neither the table nor the status hears of the new level before Save. The mark is shared by
    // the whole adapter, so Save has to receive this same item.
    mIsUpdate = true;
}

void MemberDataAdapter::UpdateItemGrade(BaseData& item, int grade, int gradeValue) {
    MemberData& data = Cast(item);
    data.GetTransactionData().grade = grade;
    data.GetTransactionData().gradeValue = gradeValue;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void MemberDataAdapter::UpdateItemCustomize(BaseData&, int, int) {}

void MemberDataAdapter::UpdateItemLock(BaseData& item, int lockFlg) {
    MemberData& data = Cast(item);
    data.GetTransactionData().lockFlg = lockFlg;
    // Stored at once but without a notice, even for a party member.
    Table().Update(data.GetTransactionData());
}

void MemberDataAdapter::UpdateItemSlotId(BaseData& item, int slotId) {
    MemberData& data = Cast(item);
    // Read before it is overwritten, because the take-off notice needs the slot being left. Going
    // from slot 2 to NO_SLOT sends TakeOffPartyMember(2); going from slot 1 to 2 sends only
    // ChangePartyMember with slot 2; NO_SLOT to NO_SLOT sends nothing.
    const int oldSlotId = data.GetTransactionData().slotId;
    data.GetTransactionData().slotId = slotId;
    Table().Update(data.GetTransactionData());
    if (slotId == Define::NO_SLOT) {
        if (oldSlotId != Define::NO_SLOT) {
            ItemStatusNotice::Sink().TakeOffPartyMember(oldSlotId);
        }
        return;
    }
    ChangeNotice(data);
}

bool MemberDataAdapter::AddItem(BaseData& item) {
    Table().AddNewRecord(Cast(item).GetTransactionData());
    return true;
}

int MemberDataAdapter::DeleteItem(BaseData& item, int orgId) {
    MemberData& data = Cast(item);
    if (data.GetTransactionData().slotId != Define::NO_SLOT) {
        // Done while the row still exists, since this call updates the row before sending the
        // take-off notice.
        UpdateItemSlotId(data, Define::NO_SLOT);
    }
    MemberTransactionTable& table = Table();
    table.DeleteFromPrimaryKey(data.GetItemId());
    // Remaining rows can get new ids here, so callers should go on with the returned id instead of
    // one they kept from before.
    return table.ResetAllIds(orgId);
}

void MemberDataAdapter::ResetTransaction(BaseData& item) {
    MemberData& data = Cast(item);
    // Only the lock flag is taken back from the table; unsaved levels and the pending mark stay.
    // If the row no longer exists, the item is left unchanged.
    if (std::optional<MemberTransactionData> stored = Table().SelectFromPrimaryKey(data.GetItemId())) {
        data.GetTransactionData().lockFlg = stored->lockFlg;
    }
}

void MemberDataAdapter::Save(BaseData& item) {
    if (!mIsUpdate) {
        return;
    }
    MemberData& data = Cast(item);
    mIsUpdate = false;
    Table().Update(data.GetTransactionData());
    // The one notice for all level steps since the last Save, sent only if the member is in a
    // slot.
    ChangeNotice(data);
}
