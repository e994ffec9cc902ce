#include "menu/powerup/LevelUpDialogController.h"

#include <exception>
#include <memory>
#include <vector>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/detail/EquipDetailDialogBuilder.h"
#include "menu/detail/MemberSkillDialogBuilder.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "model/items/BaseData.h"
#include "model/items/MemberData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/SkillChipData.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(LevelUpDialogController);

namespace {
constexpr int TEN_STEPS = 10;
constexpr int HUNDRED_STEPS = 100;
} // namespace

void LevelUpDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("noTouchPanel", mNoTouchPanel);
    binder.Ref("buttonPanel1", mButtonPanel1);
    binder.Ref("buttonPanel2", mButtonPanel2);
    binder.Ref("positiveButton1", mPositiveButton1);
    binder.Ref("positiveButton2", mPositiveButton2);
    binder.Ref("tenButton", mTenButton);
    binder.Ref("hundredButton", mHundredButton);
    binder.Ref("negativeButton2", mNegativeButton2);
    binder.Ref("optionButton", mOptionButton);
    binder.Ref("positiveButtonMiniText", mPositiveButtonMiniText);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
}

void LevelUpDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    mIsLevelUpPanel = true;
    if (mOptionButton != nullptr && !GetKind().empty()) {
        switch (GetKind().front()) {
        case MenuDialogKind::MEMBER:
            UiUtil::SetButton(*mOptionButton, TextManager::Get(TextManager::KEY::LABEL_SKILL),
                              [this] { OnClickOptionButtonForSkill(); });
            break;
        case MenuDialogKind::EQUIP:
            UiUtil::SetButton(*mOptionButton, TextManager::Get(TextManager::KEY::LABEL_CORRECT_VALUE),
                              [this] { OnClickOptionButtonForEquip(); });
            break;
        default:
            break;
        }
    }
    UiUtil::SetButton(*mPositiveButton1, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    UiUtil::SetButton(*mPositiveButton2, TextManager::Get(TextManager::KEY::LABEL_LIMIT_OVER),
                      [this] { OnClickLimitOverButton(); });
    UiUtil::SetButton(*mTenButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_TEN),
                      [this] { OnClickTenButton(); });
    UiUtil::SetButton(*mHundredButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_HUNDRED),
                      [this] { OnClickHundredButton(); });
    if (mNegativeButton2 != nullptr)
        UiUtil::SetButton(*mNegativeButton2, TextManager::Get(TextManager::KEY::LABEL_CLOSE),
                          [this] { OnClickCloseButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LEVELUP);
}

void LevelUpDialogController::OnClickHelpButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_HELP_LEVELUP));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_HELP_LEVELUP));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(GetGameObject());
}

void LevelUpDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    SetPositiveButtonMiniText(0.0f);
    ShowButtonPanel(true);
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton, mPositiveButton2})
        button->SetInteractable(false);
    if (mOptionButton != nullptr) mOptionButton->GetGameObject().SetActive(false);
}

void LevelUpDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    mIsLevelUpPanel = data.Level() < Define::MAX_LEVEL;
    ShowButtonPanel(mIsLevelUpPanel);
    if (mIsLevelUpPanel) {
        const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
        SetPositiveButtonMiniText(next != nullptr ? next->GetSuccessPercent() : 0.0f);
        SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LEVELUP);
    } else {
        SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LIMITBREAK);
    }
    std::vector<bool> flags;
    const bool enough = data.IsPowerUpEnough(&flags);
    mPositiveButton1->SetInteractable(enough);
    mTenButton->SetInteractable(enough);
    mHundredButton->SetInteractable(enough);
    mPositiveButton2->SetInteractable(enough);
    if (mLayoutNeedMaterials != nullptr) mLayoutNeedMaterials->SetEnough(flags);
    const MenuDialogKind kind = GetKind().empty() ? MenuDialogKind::EQUIP : GetKind().front();
    if (mOptionButton != nullptr && (kind == MenuDialogKind::EQUIP || kind == MenuDialogKind::MEMBER))
        mOptionButton->GetGameObject().SetActive(true);
}

int64_t LevelUpDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(mIsLevelUpPanel ? Define::DB_EX_ITEM_ID_LEVELUP
                                                 : Define::DB_EX_ITEM_ID_LIMITBREAK);
}

void LevelUpDialogController::SetPositiveButtonMiniText(float percent) {
    if (mPositiveButtonMiniText == nullptr) return;
    const std::string format = TextManager::Get(TextManager::KEY::LABEL_SUCCESS_RATE);
    mPositiveButtonMiniText->SetText(percent > 0.0f ? StringFormat(format, percent)
                                                    : StringFormat(format, Define::NOTHING));
}

void LevelUpDialogController::ShowButtonPanel(bool isPanel1) {
    if (mButtonPanel1->IsActiveSelf() == isPanel1) return;
    mButtonPanel1->SetActive(isPanel1);
    mButtonPanel2->SetActive(!isPanel1);
}

bool LevelUpDialogController::LevelUp(bool& isUp) {
    isUp = false;
    BaseData& item = GetSelectedItemData();
    // Held before the roll: the step stays readable after the item has moved on.
    const std::shared_ptr<NextLevelSpecInfo> next = item.NextInfo();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    if (next == nullptr || !item.TryPowerUp(isSuccess, used)) return true;
    if (!isSuccess) return false;
    isUp = true;
    UpdateItemLevel(item, next->mData->Level(), next->mData->LevelLimit());
    return next->mData->Level() >= Define::MAX_LEVEL;
}

void LevelUpDialogController::CommitAndSave(BaseData& item) {
    try {
        DbTransaction scope;
        item.CommitPowerUp();
        Save(item);
        scope.Commit();
    } catch (...) {
        // The scope rolled both writes back; the cached stock and the listed item still hold
        // the spent state, so both are read again before the error goes on.
        MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
        InitAllLayout(true);
        throw;
    }
    UpdateNeedItemNum();
}

void LevelUpDialogController::OnClickPowerUpButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    bool isUp = false;
    LevelUp(isUp);
    CommitAndSave(item);
    if (isUp)
        ToastManager::ShowItemLevelUp(*this, 1);
    else
        ToastManager::ShowFailed(*this);
    UpdateLayout();
}

void LevelUpDialogController::OnClickLimitOverButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    bool isUp = false;
    LevelUp(isUp);
    CommitAndSave(item);
    if (isUp)
        ToastManager::ShowSuccess(*this);
    else
        ToastManager::ShowFailed(*this);
    UpdateLayout();
}

void LevelUpDialogController::OnClickTenButton() { StartRun(TEN_STEPS); }

void LevelUpDialogController::OnClickHundredButton() { StartRun(HUNDRED_STEPS); }

void LevelUpDialogController::StartRun(int stepNum) {
    if (mIsProcessing || !IsSelected()) return;
    mIsProcessing = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(true);
    StartTask(RunSteps(stepNum));
}

engine::Task LevelUpDialogController::RunSteps(int stepNum) {
    int count = 0;
    for (int i = 0; i < stepNum; ++i) {
        bool isUp = false;
        bool stop = false;
        try {
            stop = LevelUp(isUp);
        } catch (...) {
            EndRun();
            throw;
        }
        if (isUp) ++count;
        if (stop) break;
        co_await engine::NextFrame();
    }
    try {
        CommitAndSave(GetSelectedItemData());
    } catch (...) {
        EndRun();
        throw;
    }
    if (count > 0)
        ToastManager::ShowItemLevelUp(*this, count);
    else
        ToastManager::ShowFailed(*this);
    UpdateLayout();
    EndRun();
}

void LevelUpDialogController::EndRun() {
    mIsProcessing = false;
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(false);
}

void LevelUpDialogController::OnClickOptionButtonForEquip() {
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    EquipDetailDialogBuilder builder;
    builder.SetTitle(item.ItemName());
    builder.SetSpecs(item.InfoDetail1(), item.InfoDetail2());
    builder.Show(GetGameObject());
}

void LevelUpDialogController::OnClickOptionButtonForSkill() {
    if (!IsSelected()) return;
    auto* member = dynamic_cast<MemberData*>(&GetSelectedItemData());
    if (member == nullptr) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const std::unique_ptr<SkillChipData> chip = member->GetSkillData();
    MemberSkillDialogBuilder builder;
    if (chip != nullptr)
        builder.SetData(chip->IconId(), member->Info2(), chip->MainSpec(), chip->Option2());
    else
        builder.SetData(0, member->Info2(), std::string(), std::string());
    builder.Show(GetGameObject());
}
