/*
 * Changes one of three options on the selected item, either replacing the option together with its
 * value or drawing a new value for the same option. The radio group's index, 0 to 2, picks the
 * option and is also the index into the lock bits, texts and ids. OnSetView reads the item again
 * and decides which of the two buttons may be pressed. Both buttons end in OptionChange, which
 * commits the material cost and the new option together.
 */
#include "menu/ownership/OptionChangeDialogController.h"

#include <optional>

#include "data/IdAndNumPair.h"
#include "data/MyDatabase.h"
#include "data/tables/master/OptionMasterTable.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/StatusUtil.h"
#include "model/items/BaseData.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/ToggleButtonController.h"

ENGINE_REGISTER_COMPONENT(OptionChangeDialogController);

namespace {

// Indexed by the radio choice. The numbering differs from the item's accessors by one: OP1_LOCK
// guards what BaseData calls Option2, and OP3_LOCK guards Option4.
constexpr int LOCK_BITS[OptionChangeDialogController::OPTION_NUM] = {
    LockFlgManager::OP1_LOCK, LockFlgManager::OP2_LOCK, LockFlgManager::OP3_LOCK};

} // namespace

void OptionChangeDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("optionChangePanel", mOptionChangePanel);
    binder.RefList("lockButtonObjList", mLockButtonObjList);
    binder.Ref("radioGroupController", mRadioGroupController);
    binder.RefList("optionTextList", mOptionTextList);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
    binder.Ref("positiveButton1", mPositiveButton1);
    binder.Ref("positiveButton2", mPositiveButton2);
}

void OptionChangeDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    mRadioGroupController->SetListener(ListenerHandle<OnChangedRadioGroupListener>(*this));
    // Cleared first, so that running Start again does not append a second set and shift the
    // indexes.
    mLockButtonControllerList.clear();
    for (std::size_t i = 0; i < mLockButtonObjList.size() && i < OPTION_NUM; ++i) {
        const int index = static_cast<int>(i);
        UiUtil::SetButton(*mLockButtonObjList[i], [this, index] { OnClickOptionLockButton(index); });
        // A button without a toggle controller still takes its place in the list as null, which
        // keeps the positions equal to the option indexes; OnSetView skips the nulls.
        mLockButtonControllerList.push_back(
            mLockButtonObjList[i]->GetGameObject().GetComponent<ToggleButtonController>());
    }
    UiUtil::SetButton(*mPositiveButton1, TextManager::Get(TextManager::KEY::LABEL_CHANGE_OPTION),
                      [this] { OnClickChangeOptionButton(); });
    UiUtil::SetButton(*mPositiveButton2, TextManager::Get(TextManager::KEY::LABEL_CHANGE_ONLY_VALUE),
                      [this] { OnClickOnlyValueButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_CHANGE_OPTION);
}

void OptionChangeDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_CHANGE_OPTION,
                                 TextManager::KEY::DESC_HELP_CHANGE_OPTION, GetGameObject());
}

// Returns how many change-option items the player owns, not how many a change costs; the cost is
// NEED_MATERIAL_NUM.
int64_t OptionChangeDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(Define::DB_EX_ITEM_ID_CHANGE_OPTION);
}

int OptionChangeDialogController::GetChoice() const { return mRadioGroupController->GetSelectIndex(); }

std::array<bool, OptionChangeDialogController::OPTION_NUM> OptionChangeDialogController::LockStates(
    const BaseData& item) {
    std::array<bool, OPTION_NUM> locks{};
    for (int i = 0; i < OPTION_NUM; ++i)
        locks[static_cast<std::size_t>(i)] = LockFlgManager::IsLock(item.LockFlg(), LOCK_BITS[i]);
    return locks;
}

// An absent option becomes id 0, which the callers treat as "no option". Options 7 and 12 with a
// gap between them give 7, 0, 12. The first option, RawOption1, is not among those this dialog
// changes.
std::array<int, OptionChangeDialogController::OPTION_NUM> OptionChangeDialogController::OptionIds(
    const BaseData& item) {
    const std::optional<IdAndNumPair> options[OPTION_NUM] = {item.RawOption2(), item.RawOption3(),
                                                             item.RawOption4()};
    std::array<int, OPTION_NUM> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = options[i] ? options[i]->mId : 0;
    return ids;
}

// Without a selected item there is nothing to change, so the panel is hidden and both buttons are
// off until OnSetView decides their state.
void OptionChangeDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    mOptionChangePanel->SetActive(false);
    mPositiveButton1->SetInteractable(false);
    mPositiveButton2->SetInteractable(false);
}

void OptionChangeDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    mOptionChangePanel->SetActive(true);
    const std::string texts[OPTION_NUM] = {data.Option2(), data.Option3(), data.Option4()};
    for (std::size_t i = 0; i < mOptionTextList.size() && i < OPTION_NUM; ++i)
        mOptionTextList[i]->SetText(texts[i]);
    const std::array<bool, OPTION_NUM> locks = LockStates(data);
    for (std::size_t i = 0; i < mLockButtonControllerList.size(); ++i)
        if (mLockButtonControllerList[i] != nullptr) mLockButtonControllerList[i]->SetState(locks[i]);
    const std::array<int, OPTION_NUM> ids = OptionIds(data);
    std::array<bool, OPTION_NUM> exists{};
    for (std::size_t i = 0; i < exists.size(); ++i)
        exists[i] = ids[i] != 0;
    // Lock and existence are passed for all three options, and the current radio choice selects
    // the one that counts.
    SetInteractablePositiveButtons(GetChoice(), locks, exists);
}

void OptionChangeDialogController::SetInteractablePositiveButtons(
    int choice, const std::array<bool, OPTION_NUM>& isLocks, const std::array<bool, OPTION_NUM>& isExists) {
    const bool isEnough = GetNeedItemNum() >= NEED_MATERIAL_NUM;
    const std::vector<IdAndNumPair> need{{Define::DB_EX_ITEM_ID_CHANGE_OPTION, NEED_MATERIAL_NUM}};
    if (mLayoutNeedMaterials != nullptr) {
        mLayoutNeedMaterials->SetView(&need, std::string());
        mLayoutNeedMaterials->SetEnough({isEnough});
    }
    // A choice outside 0 to 2 makes at() throw; a choice of -1 would turn into a huge index here
    // and be caught the same way.
    const auto at = static_cast<std::size_t>(choice);
    // An empty option can be given a new one, but has no value to redraw. With enough material, an
    // unlocked empty option therefore enables the first button and not the second.
    mPositiveButton1->SetInteractable(isEnough && !isLocks.at(at));
    mPositiveButton2->SetInteractable(isEnough && !isLocks.at(at) && isExists.at(at));
}

// The buttons depend on the chosen option's lock and existence, so a new choice runs OnSetView
// again. With no item selected only the sound plays.
void OptionChangeDialogController::OnChangedRadioGroup(int) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (IsSelected()) OnSetView(GetSelectedItemData());
}

void OptionChangeDialogController::OnClickOptionLockButton(int index) {
    if (!IsSelected() || index < 0 || index >= OPTION_NUM) return;
    AudioManager::PlaySound(Define::SOUND_LOCK);
    BaseData& item = GetSelectedItemData();
    int lockFlg = item.LockFlg();
    // Exclusive or flips this option's bit alone, so the item's other lock bits keep their state
    // and a second press undoes the first.
    lockFlg ^= LOCK_BITS[index];
    UpdateItemLock(item, lockFlg);
    UpdateLayout();
}

void OptionChangeDialogController::OnClickChangeOptionButton() {
    if (!IsSelected()) return;
    const int choice = GetChoice();
    BaseData& item = GetSelectedItemData();
    // The lock is read again from the item at the press, so a locked option is refused here
    // whatever state the button was in.
    if (LockStates(item)[static_cast<std::size_t>(choice)]) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const std::array<int, OPTION_NUM> ids = OptionIds(item);
    // Collects the ids of the two options that stay, leaving out the one being replaced. With ids
    // 7, 0, 12 and choice 0 the draw receives 0 and 12.
    std::vector<int> others;
    for (int i = 0; i < OPTION_NUM; ++i)
        if (i != choice) others.push_back(ids[static_cast<std::size_t>(i)]);
    const IdAndNumPair drawn = StatusUtil::GetOptionIdAndValue(others, 1.0f);
    OptionChange(drawn.mId, static_cast<int>(drawn.mNum));
}

void OptionChangeDialogController::OnClickOnlyValueButton() {
    if (!IsSelected()) return;
    const int choice = GetChoice();
    BaseData& item = GetSelectedItemData();
    const int optionId = OptionIds(item)[static_cast<std::size_t>(choice)];
    if (optionId == 0 || LockStates(item)[static_cast<std::size_t>(choice)]) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    using KEY = TextManager::KEY;
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_CONFIRM));
    builder.SetMessage(OnlyValueMessage(choice, optionId));
    // The new value is drawn only on confirmation. Cancelling has no handler, so it leaves the
    // item and the material as they are.
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_CUSTOMIZE), [this, optionId] {
        OptionChange(optionId, StatusUtil::GetOptionValue(optionId));
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(GetGameObject());
}

// Builds the confirmation text with the range the new value can fall in. The option and its status
// kind are looked up under the same id, and both rows must exist.
std::string OptionChangeDialogController::OnlyValueMessage(int choice, int optionId) {
    const std::optional<OptionMasterData> option =
        MyDatabase::Require<OptionMasterTable>().SelectFromPrimaryKey(optionId);
    const std::optional<StatusKindMasterData> kind =
        MyDatabase::Require<StatusKindMasterTable>().SelectFromPrimaryKey(optionId);
    if (!option || !kind)
        throw engine::GameError("OptionChangeDialog: no option or status kind " + std::to_string(optionId));
    // Stored values are divided by the display correction, and a correction of 0 counts as 1 to
    // avoid dividing by zero. A stored range of 50 to 150 with a correction of 10 is shown as 5 to
    // 15.
    const double correct = option->dispCorrect != 0 ? option->dispCorrect : 1;
    const double min = option->minValue / correct;
    const double max = option->maxValue / correct;
    std::string format;
    std::string unit;
    // The kind's description decides both decimals and unit: a minimum of 5 reads "5" under 5251
    // and "5.0", with the unit "%", under 5252. A description without a case throws, so a new one
    // must be added here.
    switch (kind->descriptionId) {
    case 5251:
        format = "{0}";
        break;
    case 5252:
        format = "{0:0.0}";
        unit = "%";
        break;
    case 5253:
        format = "{0}";
        unit = "回";
        break;
    case 5254:
        format = "{0:0.0}";
        unit = "秒";
        break;
    default:
        throw engine::GameError("OptionChangeDialog: status kind " + std::to_string(optionId) +
                                " has no option description " + std::to_string(kind->descriptionId));
    }
    // The choice counts from 0 and the player's numbering from 1, so choice 0 is shown as option
    // 1.
    return StringFormat(TextManager::Get(TextManager::KEY::LABEL_CONFIRM_CHANGE_OPTION_ONLY_VALUE),
                        choice + 1, BaseData::GetText(kind->nameId), StringFormat(format, min),
                        StringFormat(format, max), unit);
}

// Common end of both buttons. The choice is read from the radio group here, so callers pass only
// the option's id and value.
void OptionChangeDialogController::OptionChange(int optionId, int optionValue) {
    if (!IsSelected()) return;
    BaseData& item = GetSelectedItemData();
    const int choice = GetChoice();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    // When the attempt is refused the method returns before anything is committed, and the item
    // keeps its option.
    if (!item.TryPowerUp(isSuccess, used)) return;
    PowerUpDialogParts::CommitTogether(
        [&] {
            // The step is certain; a failure is a fault of the rule, and nothing is spent on it.
            if (!isSuccess) throw engine::GameError("OptionChangeDialog: an option change failed");
            item.CommitPowerUp();
            // Runs in the same callback as CommitPowerUp, so the cost and the new option are
            // committed as one; moving it out could leave one without the other.
            UpdateItemOption(item, choice, optionId, optionValue);
        },
        [this] { InitAllLayout(true); });
    // Refreshed after the commit, because the change has altered the owned material count and the
    // item's option text.
    UpdateNeedItemNum();
    UpdateLayout();
}
