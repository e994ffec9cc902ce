/*
 * Reads and changes the six element counts through the stock table's shared records and passes
 * each count it is told to the listeners. Init has to run once the database is open and before any
 * count is added to. It makes the holder the table's sink, so a table write of an element comes
 * back through OnMaterialWrite to the same listeners that hear direct changes. Reads and Save ask
 * MyDatabase for its current table at every call instead of relying on the one seen by Init.
 */
#include "data/tables/player/FooterMaterialHolder.h"

#include "data/MyDatabase.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

#include <algorithm>
#include <limits>

FooterMaterialHolder& FooterMaterialHolder::Instance() {
    static FooterMaterialHolder sInstance;
    return sInstance;
}

void FooterMaterialHolder::Init() {
    Log::I("FooterMaterialHolder#_Init");
    FooterMaterialHolder& holder = Instance();
    ExpandableItemTransactionTable* table = MyDatabase::Instance().GetExpandableItemTransactionTable();
    if (table == nullptr) {
        throw engine::GameError("FooterMaterialHolder::Init before the database is open");
    }
    // The table of an earlier open may be gone with its database: it is never touched again (the
    // holder outlives every table, so a sink left on an old one never dangles).
    table->SetMaterialSink(&holder);
    // Kept to recognise the table Init prepared: InitializedTable only compares it with the
    // current one, and Reset calls through it only when both are equal.
    holder.mTable = table;
    // Comes after the sink is set, because a repeated Init first saves the marked records, and the
    // listeners should hear those writes too.
    table->InitCache();
}

ExpandableItemTransactionTable& FooterMaterialHolder::Table() const {
    ExpandableItemTransactionTable* table = MyDatabase::Instance().GetExpandableItemTransactionTable();
    if (table == nullptr) {
        throw engine::GameError("FooterMaterialHolder used while the database is closed");
    }
    return *table;
}

ExpandableItemTransactionTable& FooterMaterialHolder::InitializedTable() const {
    // Before Init the lookups give uncached records, so a change would vanish unwritten.
    ExpandableItemTransactionTable& table = Table();
    // Both tests are needed. The pointer differs when another table was opened without Init, and
    // should a new table lie at the old address, its empty cache still stops the change.
    if (mTable != &table || !table.IsCacheLoaded()) {
        throw engine::GameError("FooterMaterialHolder: element materials changed before Init");
    }
    return table;
}

std::shared_ptr<ExpandableItemTransactionData> FooterMaterialHolder::GetData(int itemId) const {
    // A missing row throws instead of giving nullptr, which is why callers here use the result
    // unchecked.
    return Table().GetRecord(itemId);
}

const std::array<int64_t, FooterMaterialHolder::MATERIAL_NUM>& FooterMaterialHolder::GetFooterMaterials() {
    FooterMaterialHolder& holder = Instance();
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        holder.mTmpNums[static_cast<std::size_t>(i)] =
            holder.GetData(Define::DB_EX_ITEM_ID_FIRE + i)->GetNum();
    }
    return holder.mTmpNums;
}

// Only tells the listeners num. The cached record keeps its count, so the next GetFooterMaterials
// still returns the record's value.
void FooterMaterialHolder::SetFooterMaterial(int itemId, int64_t num) {
    Instance().OnChangedFooterMaterial(itemId, num);
}

void FooterMaterialHolder::AddFooterMaterial(int itemId, int64_t num) {
    FooterMaterialHolder& holder = Instance();
    std::shared_ptr<ExpandableItemTransactionData> record = holder.InitializedTable().GetRecord(itemId);
    if (num > 0) {
        record->Add(num);
    } else if (num < 0) {
        // -num overflows for the smallest value; drawing the largest count floors at 0 all the same.
        record->Draw(num == std::numeric_limits<int64_t>::min() ? Define::MAX_ITEM_NUM : -num);
    }
    // The count is read back from the record, since a draw can take less than asked: with 5 held
    // and num -8 the listeners hear 0, not -3.
    holder.OnChangedFooterMaterial(itemId, record->GetNum());
}

// Makes six separate changes, each told at once, so a listener that reads all counts during the
// first call still sees old values for the others. If one throws, the earlier ones stay changed.
void FooterMaterialHolder::AddFooterMaterialAll(int64_t num) {
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        AddFooterMaterial(Define::DB_EX_ITEM_ID_FIRE + i, num);
    }
}

void FooterMaterialHolder::AddEventListener(FooterMaterialHolderListener& listener) {
    Log::I("FooterMaterialHolder#_AddEventListener");
    Instance().mListenerList.Add(&listener);
}

void FooterMaterialHolder::RemoveEventListener(FooterMaterialHolderListener& listener) {
    Log::I("FooterMaterialHolder#_RemoveEventListener");
    Instance().mListenerList.Remove(&listener);
}

void FooterMaterialHolder::ClearEventListener() {
    Log::I("FooterMaterialHolder#_ClearEventListener");
    Instance().mListenerList.Clear();
}

void FooterMaterialHolder::Save() { Instance().Table().SaveCache(); }

std::vector<IdAndNumPair> FooterMaterialHolder::GetHaveMaterialList() {
    FooterMaterialHolder& holder = Instance();
    std::vector<IdAndNumPair> list;
    list.reserve(MATERIAL_NUM);
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        const int itemId = Define::DB_EX_ITEM_ID_FIRE + i;
        list.push_back(IdAndNumPair{itemId, holder.GetData(itemId)->GetNum()});
    }
    return list;
}

bool FooterMaterialHolder::IsOverAllMaterials(int64_t num) {
    FooterMaterialHolder& holder = Instance();
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        // A count equal to num is enough: for num 10, six counts of 10 give true, and a single 9
        // gives false.
        if (holder.GetData(Define::DB_EX_ITEM_ID_FIRE + i)->GetNum() < num) {
            return false;
        }
    }
    return true;
}

void FooterMaterialHolder::OnChangedFooterMaterial(int itemId, int64_t material) {
    Log::I("FooterMaterialHolder#OnChangedFooterMaterial1 material=" + std::to_string(material));
    mListenerList.ForEach(
        [&](FooterMaterialHolderListener& listener) { listener.OnChangedFooterMaterial(itemId, material); });
}

void FooterMaterialHolder::OnMaterialWrite(int itemId, int64_t num) { OnChangedFooterMaterial(itemId, num); }

void FooterMaterialHolder::Reset() {
    // A table that is no longer the current one may already be destroyed, so its pointer is
    // compared but not followed.
    if (mTable != nullptr && mTable == MyDatabase::Instance().GetExpandableItemTransactionTable()) {
        mTable->SetMaterialSink(nullptr);
    }
    mTable = nullptr;
    mListenerList.Clear();
}
