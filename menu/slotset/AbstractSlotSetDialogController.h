#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

// Shared logic of the dialogs that put skill chips, item chips or members into numbered slots:
// the player selects a thing in the list, then takes it out of its slot or, after the set button,
// taps the slot to put it in. Every move is written at once through the layout's adapter, the old
// holder always before the new one, so a slot never has two holders stored.
//
// A subclass says which slot buttons belong to the shown kind (start index and count), what icon
// each slot's holder has and how a slot is emptied when its holder is not in the shown list.
// Template references: those of AbstractPowerUpMenuDialogController, setUnsetButton, slotButtonList
// (every slot button in slot order; each has a child "Text", shown while the slot is empty, and a
// child "Image", the holder's icon).
class AbstractSlotSetDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // No special item is spent here.
    int64_t GetNeedItemNum() override { return 0; }

    // One cell per slot of the shown kind: the holder's icon id, 0 when the slot is empty.
    virtual std::vector<int> GetSlotImageIds() = 0;
    virtual std::shared_ptr<const engine::Sprite> GetSlotImage(int id) = 0;
    virtual int GetSlotButtonStartIndex() { return 0; }
    virtual int GetSlotButtonNum() { return 3; }
    virtual void OnClickSetUnsetButton();
    // Takes `data` out of its slot.
    virtual void Unset(BaseData& data);
    // Empties slot `slotId` (1-based) in storage when its holder is not listed.
    virtual void UnsetSlotData(int slotId) = 0;
    // Puts the selected thing into slot `index` (0-based within the shown kind).
    virtual void OnClickSlotButton(int index);

    int GetSlotCnt() const { return static_cast<int>(mSlotButtonList.size()); }
    void SetSetUnsetButtonInteractable(bool enable);
    engine::Button& GetSetUnsetButton() const { return *mSetUnsetButton; }
    engine::Button& GetSlotButton(int index) const;

private:
    void ShowSlotIcon(int buttonIndex, int iconId);
    void ShowSlotCaption(int buttonIndex);
    void SetSlotButtonsInteractable(bool enable);

    engine::Button* mSetUnsetButton = nullptr;
    std::vector<engine::Button*> mSlotButtonList;
};
