/*
 * Holds the steps that the power-up dialogs share: captions, option buttons, detail dialogs and
 * the level-up run. A run changes the selected item in memory through LevelUpStep, once per frame,
 * and writes the result once through FinishLevelUp, CommitAndSave and CommitTogether. Until that
 * write, the raised level and the drawn stock exist in memory only. A failed write reloads the
 * stock and relists the items, so that memory matches the database again.
 */
#include "menu/powerup/PowerUpDialogParts.h"

#include <memory>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/UiUtil.h"
#include "menu/detail/EquipDetailDialogBuilder.h"
#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "menu/detail/MemberSkillDialogBuilder.h"
#include "model/items/BaseData.h"
#include "model/items/MemberData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/SkillChipData.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/ToastManager.h"

namespace PowerUpDialogParts {

std::string SuccessRateText(float percent) {
    const std::string format = TextManager::Get(TextManager::KEY::LABEL_SUCCESS_RATE);
    // The same format takes either the number or the placeholder text, so both cases keep the
    // caption's wording.
    return percent > 0.0f ? StringFormat(format, percent) : StringFormat(format, Define::NOTHING);
}

bool HasOptionButton(MenuDialogKind kind) {
    return kind == MenuDialogKind::EQUIP || kind == MenuDialogKind::MEMBER;
}

// For other kinds the button is left untouched; the kinds bound here must match those in
// HasOptionButton, which decides whether the rank-up dialog shows the button.
void BindOptionButton(engine::Button* button, MenuDialogKind kind, std::function<void()> onEquip,
                      std::function<void()> onSkill) {
    if (button == nullptr) return;
    if (kind == MenuDialogKind::MEMBER)
        UiUtil::SetButton(*button, TextManager::Get(TextManager::KEY::LABEL_SKILL), std::move(onSkill));
    else if (kind == MenuDialogKind::EQUIP)
        UiUtil::SetButton(*button, TextManager::Get(TextManager::KEY::LABEL_CORRECT_VALUE),
                          std::move(onEquip));
}

void ShowEquipDetail(BaseData& item, engine::GameObject& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    EquipDetailDialogBuilder builder;
    builder.SetTitle(item.ItemName());
    builder.SetSpecs(item.InfoDetail1(), item.InfoDetail2());
    builder.Show(parent);
}

void ShowMemberSkill(BaseData& item, engine::GameObject& parent) {
    auto* member = dynamic_cast<MemberData*>(&item);
    if (member == nullptr) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const std::unique_ptr<SkillChipData> chip = member->GetSkillData();
    MemberSkillDialogBuilder builder;
    // A member without a skill chip still gets the dialog, with icon 0, its own second info text
    // and empty skill lines.
    if (chip != nullptr)
        builder.SetData(chip->IconId(), member->Info2(), chip->MainSpec(), chip->Option2());
    else
        builder.SetData(0, member->Info2(), std::string(), std::string());
    builder.Show(parent);
}

void ShowHelp(TextManager::KEY title, TextManager::KEY message, engine::GameObject& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(title));
    builder.SetMessage(TextManager::Get(message));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(parent);
}

void CommitTogether(const std::function<void()>& write, const std::function<void()>& relist) {
    try {
        // The scope ends before the handler below runs, so the stock is read again only after the
        // transaction has been rolled back.
        DbTransaction scope;
        write();
        scope.Commit();
    } catch (...) {
        MyDatabase::Require<ExpandableItemTransactionTable>().ReloadCache();
        relist();
        // Rethrown so that the caller skips its toast and counter, which would report a result
        // that was not stored.
        throw;
    }
}

bool LevelUpStep(AbstractPowerUpMenuDialogController& dialog, bool& isUp) {
    isUp = false;
    BaseData& item = dialog.GetSelectedItemData();
    // Held before the roll: the step stays readable after the item has moved on.
    const std::shared_ptr<NextLevelSpecInfo> next = item.NextInfo();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    // Nothing was paid in either case, so the run stops with isUp still false.
    if (next == nullptr || !item.TryPowerUp(isSuccess, used)) return true;
    // A lost roll does not end the run; the next step may try again.
    if (!isSuccess) return false;
    isUp = true;
    dialog.UpdateItemLevel(item, next->mData->Level(), next->mData->LevelLimit());
    // Reaching the maximum returns true with isUp also true, so a caller has to count the level
    // before it acts on the stop.
    return next->mData->Level() >= Define::MAX_LEVEL;
}

// The item must be the one whose draws are pending, since its stock and its row go into the same
// transaction. The counter is refreshed only after the commit; an error leaves before it.
void CommitAndSave(AbstractPowerUpMenuDialogController& dialog, BaseData& item) {
    CommitTogether(
        [&] {
            item.CommitPowerUp();
            dialog.Save(item);
        },
        [&dialog] { dialog.InitAllLayout(true); });
    dialog.UpdateNeedItemNum();
}

// A count of 0 still commits, because lost rolls have drawn stock that must be written.
void FinishLevelUp(AbstractPowerUpMenuDialogController& dialog, int count) {
    CommitAndSave(dialog, dialog.GetSelectedItemData());
    if (count > 0)
        ToastManager::ShowItemLevelUp(dialog, count);
    else
        ToastManager::ShowFailed(dialog);
    dialog.UpdateLayout();
}

// The coroutine keeps only a reference to the dialog across frames, so the dialog must outlive the
// run; `endRun` is held by value.
engine::Task RunLevelUpSteps(AbstractPowerUpMenuDialogController& dialog, int stepNum,
                             std::function<void()> endRun) {
    int count = 0;
    try {
        for (int i = 0; i < stepNum; ++i) {
            bool isUp = false;
            const bool stop = LevelUpStep(dialog, isUp);
            // Counted before the stop test so that the last level is included: with steps up, up,
            // lost, up and up to the maximum, the count is 4 and the run ends at the fifth step.
            if (isUp) ++count;
            if (stop) break;
            co_await engine::NextFrame();
        }
        FinishLevelUp(dialog, count);
    } catch (...) {
        // Covers a failing step as well as a failing write, so the caller's end-of-run work is
        // done before the error goes on.
        endRun();
        throw;
    }
    endRun();
}

} // namespace PowerUpDialogParts
