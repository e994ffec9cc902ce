/*
 * Lists the owned equipment of one tab and carries edits to three places: the item's own row, the
 * table and, for a worn piece, the character status. Most edits go through at once in that order.
 * Level changes wait in the item until Save, and the flag for them belongs to the adapter and not
 * to the item, so Save must be given the piece that was levelled before another one is worked on.
 */
#include "model/items/EquipItemDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "foundation/StringUtil.h"
#include "model/items/EquipItemData.h"
#include "model/items/ItemStatusNotice.h"

namespace {

EquipItemTransactionTable& Table() { return MyDatabase::Require<EquipItemTransactionTable>(); }

} // namespace

EquipItemData& EquipItemDataAdapter::Cast(BaseData& item) {
    // The pointer form of the cast yields nullptr for a foreign item, which becomes an
    // ArgumentError instead of std::bad_cast.
    auto* data = dynamic_cast<EquipItemData*>(&item);
    if (data == nullptr) {
        throw engine::ArgumentError("EquipItemDataAdapter: not an equipment item");
    }
    return *data;
}

std::vector<std::unique_ptr<BaseData>> EquipItemDataAdapter::GetItemDataList(int kind) {
    // Tabs count from 0 and equipment kinds from 1, so tab 0 reads kind 1.
    std::vector<EquipItemTransactionData> rows = Table().SelectFromItemKind(kind + 1);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (EquipItemTransactionData& row : rows) {
        // The id is tested before the row is moved into its item. Each item keeps a pointer to
        // this adapter, which must outlive any use of it.
        if (!IsExclusion(row.id)) {
            list.push_back(std::make_unique<EquipItemData>(this, std::move(row)));
        }
    }
    return list;
}

void EquipItemDataAdapter::ChangeNotice(const EquipItemData& data) {
    // Pieces that are not worn do not count in the character status, so their changes are not
    // reported.
    if (data.GetTransactionData().partsId != Define::NO_SLOT) {
        ItemStatusNotice::Sink().ChangeEquipItem(data.GetTransactionData());
    }
}

void EquipItemDataAdapter::UpdateItemRank(BaseData& item, int rank) {
    EquipItemData& data = Cast(item);
    data.GetTransactionData().rank = rank;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void EquipItemDataAdapter::UpdateItemLevel(BaseData& item, int level, int limit) {
    EquipItemData& data = Cast(item);
    data.GetTransactionData().level = level;
    data.GetTransactionData().levelLimit = limit;
    // Neither the table nor the status hears of the new level here; Save does both.
    mIsUpdate = true;
}

void EquipItemDataAdapter::UpdateItemGrade(BaseData& item, int grade, int gradeValue) {
    EquipItemData& data = Cast(item);
    data.GetTransactionData().grade = grade;
    data.GetTransactionData().gradeValue = gradeValue;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void EquipItemDataAdapter::UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) {
    static constexpr int OPTION_NUM = 3;
    // Checked before anything is parsed or changed, so a bad index leaves the row as it was.
    if (index < 0 || index >= OPTION_NUM) {
        throw engine::ArgumentError("EquipItemDataAdapter: no random option " + std::to_string(index));
    }
    EquipItemData& data = Cast(item);
    EquipItemTransactionData& row = data.GetTransactionData();
    std::vector<int> ids = StringUtil::ParseNumsArrayStringToIntList(row.optionIds);
    std::vector<int> values = StringUtil::ParseNumsArrayStringToIntList(row.optionValues);
    // Rows are written with three options; a shorter stored list is padded with "none".
    ids.resize(std::max<std::size_t>(ids.size(), OPTION_NUM), 0);
    values.resize(std::max<std::size_t>(values.size(), OPTION_NUM), 0);
    // With a single stored id 7, setting index 2 to id 9 gives 7, 0, 9 after the padding. The same
    // position is set in both lists, because readers pair them by index.
    ids[static_cast<std::size_t>(index)] = optionId;
    values[static_cast<std::size_t>(index)] = optionValue;
    row.optionIds = StringUtil::ParseNumsArrayToString(ids);
    row.optionValues = StringUtil::ParseNumsArrayToString(values);
    Table().Update(row);
    ChangeNotice(data);
}

void EquipItemDataAdapter::UpdateItemCustomize(BaseData& item, int index, int customizeId) {
    EquipItemData& data = Cast(item);
    if (index == 0) {
        data.GetTransactionData().materialId = customizeId;
    } else if (index == 1) {
        data.GetTransactionData().nicknameId = customizeId;
    }
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}

void EquipItemDataAdapter::UpdateItemLock(BaseData& item, int lockFlg) {
    EquipItemData& data = Cast(item);
    data.GetTransactionData().lockFlg = lockFlg;
    // The lock flag is stored without a status notice, even for a worn piece.
    Table().Update(data.GetTransactionData());
}

void EquipItemDataAdapter::UpdateItemSlotId(BaseData& item, int slotId) {
    EquipItemData& data = Cast(item);
    // Must be read before partsId is overwritten, as the old value decides whether a take-off is
    // sent. From worn to NO_SLOT sends one; from NO_SLOT to NO_SLOT only writes the row.
    const bool wasWorn = data.GetTransactionData().partsId != Define::NO_SLOT;
    data.GetTransactionData().partsId = slotId;
    Table().Update(data.GetTransactionData());
    if (slotId == Define::NO_SLOT) {
        // The status keeps one piece per kind: taking off a piece that was not worn would strip
        // the worn piece of the same kind.
        if (wasWorn) {
            ItemStatusNotice::Sink().TakeOffEquipItem(data.GetItemKind());
        }
        return;
    }
    ChangeNotice(data);
}

bool EquipItemDataAdapter::AddItem(BaseData& item) {
    EquipItemData& data = Cast(item);
    // An empty result means the record was added; anything else counts as a refusal.
    if (!Table().AddNewRecord(data.GetTransactionData()).empty()) {
        Log::E("EquipItemDataAdapter#AddItem kind " + std::to_string(data.GetItemKind()) + " is full");
        return false;
    }
    return true;
}

int EquipItemDataAdapter::DeleteItem(BaseData& item, int orgId) {
    EquipItemData& data = Cast(item);
    if (data.GetTransactionData().partsId != Define::NO_SLOT) {
        // Goes through UpdateItemSlotId while the row still exists, since that call both updates
        // the row and sends the take-off.
        UpdateItemSlotId(data, Define::NO_SLOT);
    }
    EquipItemTransactionTable& table = Table();
    table.DeleteFromPrimaryKey(data.GetItemId());
    // Runs after the delete, and its result is handed back to the caller.
    return table.ResetAllIds(orgId);
}

void EquipItemDataAdapter::ResetTransaction(BaseData& item) {
    EquipItemData& data = Cast(item);
    if (std::optional<EquipItemTransactionData> stored = Table().SelectFromPrimaryKey(data.GetItemId())) {
        // Only the lock flag is taken from the table; other values in memory, such as a level not
        // yet saved, stay. Without a stored row the item is left unchanged.
        data.GetTransactionData().lockFlg = stored->lockFlg;
    }
}

void EquipItemDataAdapter::Save(BaseData& item) {
    // Three UpdateItemLevel calls followed by Save cost one table write and at most one notice.
    // With no level change pending, Save does nothing, whatever item it is given.
    if (!mIsUpdate) {
        return;
    }
    EquipItemData& data = Cast(item);
    mIsUpdate = false;
    Table().Update(data.GetTransactionData());
    ChangeNotice(data);
}
