/*
 * Merges a second item of the same master into a chosen base: the base gains one grade and a
 * random amount of grade value, and the second item is deleted. The base comes from a selection
 * dialog, the partner from another dialog or the auto button, and OnSelectedItem uses mNowSelect
 * (0 base, 1 partner, -1 none) to tell which side to fill. mUseSpecialItem is both the row of
 * SUCCESS_PERCENT and the special item to spend, 0 meaning none. OnClickPowerUpButton makes its
 * writes in one transaction and reads the items and stock back if it fails.
 */
#include "menu/powerup/GradeUpDialogController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/MyRandom.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/powerup/GradeUpItemLayout.h"
#include "menu/powerup/GradeUpPercentInfoLayout.h"
#include "menu/powerup/OneKindItemSelectDialogController.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "menu/powerup/SelectItemDialogBuilder.h"
#include "menu/powerup/SelectItemDialogController.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/FixedEquipItemDataAdapter.h"
#include "model/items/FixedMemberDataAdapter.h"
#include "model/items/FixedSkillChipDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(GradeUpDialogController);

namespace {
constexpr engine::Color RISING_TEXT_COLOR{1.0f, 0.92f, 0.016f, 1.0f};
constexpr float RISING_HEIGHT = 20.0f;
} // namespace

// Turns a draw r into a gain by adding up the row's chances; the gain is the 1-based place of the
// first entry whose running sum exceeds r. If a row began 50, 30, an r of 65 would fail 65 < 50,
// pass 65 < 80 and return 2. An r at or above the whole sum gives 0, and a row outside the table
// throws from at().
int GradeUpDialogController::GradeValueGain(int row, int r) {
    int sum = 0;
    int n = 0;
    for (int chance : SUCCESS_PERCENT.at(static_cast<std::size_t>(row))) {
        ++n;
        sum += chance;
        if (r < sum) return n;
    }
    return 0;
}

// Builds a new listing of the items that share one master id; both the partner choice and
// ReadAgain work from it. Other kinds throw, so mKind has to be one of these three before an item
// is selected.
std::shared_ptr<BaseDataAdapter> GradeUpDialogController::GetFixedDataAdapter(MenuDialogKind kind,
                                                                              int masterId) {
    switch (kind) {
    case MenuDialogKind::MEMBER:
        return std::make_shared<FixedMemberDataAdapter>(masterId);
    case MenuDialogKind::SKILL_CHIP:
        return std::make_shared<FixedSkillChipDataAdapter>(masterId);
    case MenuDialogKind::EQUIP:
        return std::make_shared<FixedEquipItemDataAdapter>(masterId);
    default:
        throw engine::GameError("grade-up: no same-master listing for the kind " +
                                std::to_string(static_cast<int>(kind)));
    }
}

void GradeUpDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("itemPanel1Obj", mItemPanel1Obj);
    binder.Ref("itemPanel2Obj", mItemPanel2Obj);
    binder.Ref("perventPanelObj", mPerventPanelObj);
    binder.Ref("toastBase", mToastBase);
    binder.Ref("positiveButton", mPositiveButton);
}

// Derives the kind from the adapter's concrete type. A null adapter or one of another type leaves
// mKind unchanged. Call it before Start, which hands mKind to both item panels.
void GradeUpDialogController::SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) {
    mAdapter = std::move(adapter);
    BaseDataAdapter* raw = mAdapter.get();
    if (dynamic_cast<EquipItemDataAdapter*>(raw) != nullptr)
        mKind = MenuDialogKind::EQUIP;
    else if (dynamic_cast<SkillChipDataAdapter*>(raw) != nullptr)
        mKind = MenuDialogKind::SKILL_CHIP;
    else if (dynamic_cast<MemberDataAdapter*>(raw) != nullptr)
        mKind = MenuDialogKind::MEMBER;
}

void GradeUpDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    mPositiveButton->SetInteractable(false);
    mUseSpecialItem = 0;

    mItemPanel1 = mItemPanel1Obj->GetComponent<GradeUpItemLayout>();
    mItemPanel1->SetLabel(TextManager::Get(TextManager::KEY::LABEL_GRADEUP_TITLE_1));
    mItemPanel1->SetKind(mKind);
    mItemPanel1->SetSingleButton(true);
    mItemPanel1->SetChangeButton([this] { OnClickChangeButton1(); });

    mItemPanel2 = mItemPanel2Obj->GetComponent<GradeUpItemLayout>();
    mItemPanel2->SetLabel(TextManager::Get(TextManager::KEY::LABEL_GRADEUP_TITLE_2));
    mItemPanel2->SetKind(mKind);
    mItemPanel2->SetSingleButton(false);
    mItemPanel2->SetAutoButton([this] { OnClickAutoButton(); });
    mItemPanel2->SetChangeButton([this] { OnClickChangeButton2(); });
    // The partner side stays off until a base is chosen, since its listing is built from the
    // base's master id.
    mItemPanel2->SetInteractable(false);

    mPercentPanel = mPerventPanelObj->GetComponent<GradeUpPercentInfoLayout>();
    // The panel starts after this dialog and hands the listener to its radio group then.
    mPercentPanel->SetListener(*this);
    mPercentPanel->SetPercentTexts(SUCCESS_PERCENT[0]);

    // Index 0 counts the first special item and index 1 the second, so a radio index of 1 or 2
    // maps to mUseSpecialItem - 1. These counts are for display; a power-up checks the stock
    // record itself.
    mSpecialItemNums = {BaseData::GetStockNum(Define::DB_EX_ITEM_ID_GRADEUP_1),
                        BaseData::GetStockNum(Define::DB_EX_ITEM_ID_GRADEUP_2)};
    ShowSpecialItemNums();
}

void GradeUpDialogController::ShowSpecialItemNums() {
    mPercentPanel->SetSpecialItemNum1(StringUtil::RoundNum(4, mSpecialItemNums[0]));
    mPercentPanel->SetSpecialItemNum2(StringUtil::RoundNum(4, mSpecialItemNums[1]));
}

void GradeUpDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_GRADEUP, TextManager::KEY::DESC_HELP_GRADEUP,
                                 GetGameObject());
}

// The same index picks the chances shown here and, at power-up, the row drawn from and the item
// spent, so the displayed chances are the ones used.
void GradeUpDialogController::OnChangedRadioGroup(int index) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mUseSpecialItem = index;
    mPercentPanel->SetPercentTexts(SUCCESS_PERCENT.at(static_cast<std::size_t>(index)));
}

void GradeUpDialogController::OnClickChangeButton1() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // Noted before the dialog opens, because OnSelectedItem and OnCanceled are not told which side
    // they were called for.
    mNowSelect = 0;
    SelectItemDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_PLEASE_SELECT));
    builder.SetKind(mKind);
    builder.SetDataAdapter(mAdapter);
    builder.SetListener(*this);
    builder.Show(GetGameObject());
}

void GradeUpDialogController::OnClickChangeButton2() {
    if (mSelectedItem1 == nullptr) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mNowSelect = 1;
    OneKindItemSelectDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_PLEASE_SELECT));
    builder.SetKind(mKind);
    builder.SetDataAdapter(PartnerListing());
    builder.SetListener(*this);
    builder.Show(GetGameObject());
}

// Lists the candidates for the partner: same master as the base, with the base itself excluded so
// that it cannot be consumed by its own grade-up. The ids are handed over by pointer, so they live
// in a member that outlasts this call. Requires a selected base.
std::shared_ptr<BaseDataAdapter> GradeUpDialogController::PartnerListing() {
    mExclusionIds = {mSelectedItem1->ItemId()};
    std::shared_ptr<BaseDataAdapter> adapter = GetFixedDataAdapter(mKind, mSelectedItem1->MasterId());
    adapter->SetExclusionIdList(&mExclusionIds);
    return adapter;
}

void GradeUpDialogController::OnClickAutoButton() {
    if (mSelectedItem1 == nullptr) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mNowSelect = 1;
    const std::vector<std::unique_ptr<BaseData>> list = PartnerListing()->GetItemDataList(0);
    // The listing puts placed things first; an unplaced one is taken when there is one, so a
    // grade-up does not strip the character when it need not.
    BaseData* pick = nullptr;
    // Locked items are skipped, the first unlocked one is kept as a fallback, and the first
    // unlocked one without a slot ends the search. For a placed item, a locked unplaced one and a
    // free unplaced one, in that order, the third is picked.
    for (const std::unique_ptr<BaseData>& item : list) {
        if (LockFlgManager::IsLockItem(item->LockFlg())) continue;
        if (pick == nullptr) pick = item.get();
        if (item->SlotId() == Define::NO_SLOT) {
            pick = item.get();
            break;
        }
    }
    if (pick == nullptr) {
        mNowSelect = -1;
        ToastManager::NoItem(*this);
        return;
    }
    // pick points into the local list, which is freed on return. That works because OnSelectedItem
    // stores an object of its own, obtained through ReadAgain.
    OnSelectedItem(*pick);
}

// Fetches a separate object for the item from a new listing, so the selection does not depend on
// the lifetime of the caller's data. When the id is no longer listed, item stays null, and
// SetItem1 or SetItem2 then shows an empty panel.
GradeUpDialogController::Chosen GradeUpDialogController::ReadAgain(int masterId, int itemId) const {
    Chosen chosen;
    chosen.listing = GetFixedDataAdapter(mKind, masterId);
    for (std::unique_ptr<BaseData>& item : chosen.listing->GetItemDataList(0)) {
        if (item->ItemId() == itemId) {
            chosen.item = std::move(item);
            break;
        }
    }
    return chosen;
}

void GradeUpDialogController::SetItem1(Chosen chosen) {
    mSelectedListing1 = std::move(chosen.listing);
    mSelectedItem1 = std::move(chosen.item);
    if (mSelectedItem1 != nullptr)
        mItemPanel1->SetData(*mSelectedItem1);
    else
        mItemPanel1->ShowEmpty();
}

void GradeUpDialogController::SetItem2(Chosen chosen) {
    mSelectedListing2 = std::move(chosen.listing);
    mSelectedItem2 = std::move(chosen.item);
    if (mSelectedItem2 != nullptr)
        mItemPanel2->SetData(*mSelectedItem2);
    else
        mItemPanel2->ShowEmpty();
}

void GradeUpDialogController::ClearItem2() { SetItem2(Chosen{}); }

void GradeUpDialogController::UpdatePositiveButton() {
    mPositiveButton->SetInteractable(mSelectedItem1 != nullptr && mSelectedItem2 != nullptr);
}

void GradeUpDialogController::OnSelectedItem(BaseData& data) {
    Chosen chosen = ReadAgain(data.MasterId(), data.ItemId());
    if (mNowSelect != 0) {
        SetItem2(std::move(chosen));
    } else {
        // A new base drops the partner, which was chosen for the old base's master id and might
        // even be the new base itself.
        SetItem1(std::move(chosen));
        ClearItem2();
        mItemPanel2->SetInteractable(mSelectedItem1 != nullptr);
    }
    mNowSelect = -1;
    UpdatePositiveButton();
}

void GradeUpDialogController::OnCanceled() {
    // Closing a selection dialog without a choice still refreshes the side it was opened for. A
    // partner that is locked after the reset is dropped, in line with the auto button, which skips
    // locked items; the base is kept and redrawn.
    if (mNowSelect != 0 && mSelectedItem2 != nullptr) {
        mAdapter->ResetTransaction(*mSelectedItem2);
        if (LockFlgManager::IsLockItem(mSelectedItem2->LockFlg())) {
            ClearItem2();
            mItemPanel2->SetInteractable(true);
        }
    } else if (mNowSelect == 0 && mSelectedItem1 != nullptr) {
        mAdapter->ResetTransaction(*mSelectedItem1);
        mItemPanel1->SetData(*mSelectedItem1);
    }
    mNowSelect = -1;
    UpdatePositiveButton();
}

void GradeUpDialogController::OnClickPowerUpButton() {
    if (mSelectedItem1 == nullptr || mSelectedItem2 == nullptr) return;
    BaseData& base = *mSelectedItem1;
    // Checked before the special item is looked up or the gain drawn, so a base at the top grade
    // costs nothing.
    if (base.Grade() >= MAX_GRADE) {
        ToastManager::AlreadyPowerMax(*this);
        return;
    }
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> special;
    if (mUseSpecialItem != 0) {
        special = stock.FindRecord(mUseSpecialItem == 1 ? Define::DB_EX_ITEM_ID_GRADEUP_1
                                                        : Define::DB_EX_ITEM_ID_GRADEUP_2);
        if (special == nullptr || special->num <= 0) {
            if (mUseSpecialItem == 1)
                ToastManager::NotEnoughSuperGrade(*this);
            else
                ToastManager::NotEnoughHyperGrade(*this);
            return;
        }
    }
    // A gain of 0 is not a failure: the grade still rises by one and the partner is still
    // consumed.
    const int gain = GradeValueGain(mUseSpecialItem, MyRandom::Get(100));
    const int baseId = base.ItemId();
    int newId = baseId;
    try {
        // The scope is destroyed before the catch block runs, so the rereads there happen after
        // the transaction has ended.
        DbTransaction scope;
        if (special != nullptr) {
            special->Draw(NEED_MATERIAL_NUM);
            stock.Update(*special);
        }
        // With grade 2, grade value 5 and a gain of 3, the base is written as grade 3 with grade
        // value 8.
        mAdapter->UpdateItemGrade(base, base.Grade() + 1, base.GradeValue() + gain);
        // The deletion can give the base another id, so the result is kept and applied to the
        // object in memory only after the commit.
        newId = mAdapter->DeleteItem(*mSelectedItem2, baseId);
        scope.Commit();
    } catch (...) {
        // Nothing was written: the special item's count, both items and the character's status
        // (told of the changes inside the transaction) are read back as stored.
        stock.ReloadCache();
        // base refers to the object that SetItem1 replaces. Its master id is read while the
        // argument is built, and base must not be used after this line in the handler.
        SetItem1(ReadAgain(base.MasterId(), baseId));
        if (mSelectedItem2 != nullptr)
            SetItem2(ReadAgain(mSelectedItem2->MasterId(), mSelectedItem2->ItemId()));
        CharaStatusHolder::Init();
        UpdatePositiveButton();
        throw;
    }
    // The displayed count is lowered only after the commit, so a failed attempt leaves it
    // untouched. Special item 1 lowers index 0.
    if (special != nullptr) {
        mSpecialItemNums[static_cast<std::size_t>(mUseSpecialItem - 1)] -= NEED_MATERIAL_NUM;
        ShowSpecialItemNums();
    }
    // The partner no longer exists in storage, so it is cleared, while the base stays selected for
    // another round under its possibly new id.
    ClearItem2();
    base.ResetItemId(newId);
    mItemPanel1->SetData(base);
    ToastManager::ShowPlusGradeValue(*this, gain);
    // The first number is the grade step and the second the grade value, so a gain of 3 reads "+1
    // +3".
    ShowToast("+1 +" + std::to_string(gain), RISING_TEXT_COLOR, 1);
    mPositiveButton->SetInteractable(false);
}

void GradeUpDialogController::ShowToast(const std::string& text, engine::Color color, int arrow) {
    if (mToastBase == nullptr) return;
    engine::GameObject& source = mToastBase->GetGameObject();
    // Each toast is a copy placed beside its template, so several can rise at once and the
    // template remains for the next one.
    engine::GameObject& toast = engine::Instantiate(source, source.GetParent());
    toast.SetActive(true);
    auto* label = toast.GetComponent<engine::Text>();
    label->SetText(text);
    label->SetColor(color);
    StartTask(RiseToast(toast, arrow));
}

// Moves the copy from height 0 to RISING_HEIGHT and then destroys it; a negative arrow would move
// it down instead.
engine::Task GradeUpDialogController::RiseToast(engine::GameObject& toast, int arrow) {
    engine::RectTransform& rect = toast.Rect();
    float t = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        // Progress reaches 1 when t is 0.5 and is capped there, so a long frame cannot overshoot.
        // At t = 0.25, k is 0.5 and the toast stands at 10 of its 20 units.
        const float k = std::min(1.0f, 2.0f * t);
        rect.SetAnchoredPosition(
            {rect.GetAnchoredPosition().x, k * RISING_HEIGHT * static_cast<float>(arrow)});
        if (k >= 1.0f) {
            // The task ends right after the destruction, because rect belongs to the destroyed
            // toast and must not be used for another frame.
            engine::Destroy(toast);
            co_return;
        }
    }
}
