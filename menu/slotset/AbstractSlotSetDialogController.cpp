/*
 * Moves things in and out of slots. Choosing an entry enables the set button; pressing that either
 * takes the entry out or unlocks the slot buttons, and a slot press then stores the move and locks
 * them again. Three numberings meet here: stored slot ids count from 1, handler indices from 0
 * within the shown kind, and button positions add GetSlotButtonStartIndex to the handler index.
 * Icons are changed directly next to each stored change, so the two must be kept in step.
 */
#include "menu/slotset/AbstractSlotSetDialogController.h"

#include <string>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "model/items/BaseData.h"

void AbstractSlotSetDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("setUnsetButton", mSetUnsetButton);
    binder.RefList("slotButtonList", mSlotButtonList);
}

void AbstractSlotSetDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mSetUnsetButton, [this] { OnClickSetUnsetButton(); });
}

// Takes a position in the whole button list, not an index within the shown kind. A template with
// too few buttons ends in an error naming the object's path instead of a read past the end.
engine::Button& AbstractSlotSetDialogController::GetSlotButton(int index) const {
    if (index < 0 || index >= GetSlotCnt())
        throw engine::GameError(GetGameObject().GetPath() + ": no slot button " + std::to_string(index));
    return *mSlotButtonList[static_cast<std::size_t>(index)];
}

// Icon and caption exclude each other: this shows the first and hides the second, ShowSlotCaption
// does the reverse. A button lacking one of the children is still handled for the other.
void AbstractSlotSetDialogController::ShowSlotIcon(int buttonIndex, int iconId) {
    engine::GameObject& button = GetSlotButton(buttonIndex).GetGameObject();
    engine::GameObject* image = button.Find("Image");
    if (image != nullptr) {
        if (auto* icon = image->GetComponent<engine::Image>()) icon->SetSprite(GetSlotImage(iconId));
        image->SetActive(true);
    }
    if (engine::GameObject* caption = button.Find("Text")) caption->SetActive(false);
}

void AbstractSlotSetDialogController::ShowSlotCaption(int buttonIndex) {
    engine::GameObject& button = GetSlotButton(buttonIndex).GetGameObject();
    if (engine::GameObject* image = button.Find("Image")) image->SetActive(false);
    if (engine::GameObject* caption = button.Find("Text")) caption->SetActive(true);
}

// Covers the slot buttons of all kinds, not just the shown range, so none is left unlocked when
// the kind changes.
void AbstractSlotSetDialogController::SetSlotButtonsInteractable(bool enable) {
    for (engine::Button* button : mSlotButtonList)
        button->SetInteractable(enable);
}

void AbstractSlotSetDialogController::SetSetUnsetButtonInteractable(bool enable) {
    mSetUnsetButton->SetInteractable(enable);
}

void AbstractSlotSetDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    const std::vector<int> ids = GetSlotImageIds();
    const int start = GetSlotButtonStartIndex();
    const int count = GetSlotButtonNum();
    for (int i = 0; i < count; ++i) {
        // The callback keeps i, not the button position. With a start index of 3, the button at
        // position 3 reports index 0, which OnClickSlotButton stores as slot 1.
        UiUtil::SetButton(GetSlotButton(start + i), TextManager::Get(TextManager::KEY::LABEL_NO_SELECT),
                          [this, i] { OnClickSlotButton(i); });
        // A list shorter than the slot count leaves the remaining slots looking empty, the same as
        // an id of 0.
        const int id = i < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(i)] : 0;
        if (id > 0)
            ShowSlotIcon(start + i, id);
        else
            ShowSlotCaption(start + i);
    }
    SetSlotButtonsInteractable(false);
    UiUtil::SetButton(*mSetUnsetButton, TextManager::Get(TextManager::KEY::LABEL_FORMATION));
    SetSetUnsetButtonInteractable(false);
}

void AbstractSlotSetDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    // Choosing another entry calls off a set that was begun but not finished; the set button has
    // to be pressed again.
    SetSlotButtonsInteractable(false);
    UiUtil::SetButton(*mSetUnsetButton,
                      TextManager::Get(data.SlotId() == Define::NO_SLOT ? TextManager::KEY::LABEL_FORMATION
                                                                        : TextManager::KEY::LABEL_UNSET));
    SetSetUnsetButtonInteractable(true);
}

void AbstractSlotSetDialogController::OnClickSetUnsetButton() {
    if (!IsSelected()) return;
    BaseData& data = GetSelectedItemData();
    // An entry without a slot is not stored yet: this only unlocks the slot buttons, and the press
    // on one of them does the writing.
    if (data.SlotId() == Define::NO_SLOT) {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        SetSlotButtonsInteractable(true);
    } else {
        Unset(data);
    }
}

void AbstractSlotSetDialogController::Unset(BaseData& data) {
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    // Worked out before UpdateItemSlotId clears the slot id. Slot 2 gives index 1, and with a
    // start index of 3 the caption at position 4 comes back. A slot id outside the shown range has
    // no button to change but is cleared in storage all the same.
    const int index = data.SlotId() - 1;
    if (index >= 0 && index < GetSlotButtonNum()) ShowSlotCaption(GetSlotButtonStartIndex() + index);
    UpdateItemSlotId(data, Define::NO_SLOT);
    UpdateLayout();
}

void AbstractSlotSetDialogController::OnClickSlotButton(int index) {
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const int slotId = index + 1;
    BaseData& selected = GetSelectedItemData();
    // The previous holder is looked for among the listed entries first, because a listed one must
    // have its own data and list item changed too, not just its stored row.
    BaseData* holder = nullptr;
    for (const std::unique_ptr<BaseData>& item : GetItemDataList()) {
        if (item->SlotId() == slotId) {
            holder = item.get();
            break;
        }
    }
    // The old holder goes out before the new one is written, so storage never has two.
    if (holder != nullptr) {
        UpdateItemSlotId(*holder, Define::NO_SLOT);
        FindAndUpdateListItem(*holder);
    } else {
        // Reached for an empty slot as well as for a holder the list leaves out, so UnsetSlotData
        // has to accept a slot with nothing in it.
        UnsetSlotData(slotId);
    }
    ShowSlotIcon(GetSlotButtonStartIndex() + index, selected.IconId());
    UpdateItemSlotId(selected, slotId);
    UpdateLayout();
    // One press of the set button allows one placement.
    SetSlotButtonsInteractable(false);
}
