/*
 * Draws a two-option switch from one flag: Show stores it, raises the chosen option and masks the
 * other, and Toggle goes through Show with the flag inverted.
 */
#include "menu/ownership/EquipCustomizeChangeButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"

ENGINE_REGISTER_COMPONENT(EquipCustomizeChangeButton);

void EquipCustomizeChangeButton::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.RefList("select", mSelect);
    binder.RefList("mask", mMask);
    binder.Ref("label", mLabel);
}

void EquipCustomizeChangeButton::Start() {
    if (mLabel != nullptr) mLabel->SetText(TextManager::Get(TextManager::KEY::LABEL_SWITCHING));
    Show(true);
}

void EquipCustomizeChangeButton::Show(bool isOne) {
    mIsSelectOne = isOne;
    // With isOne false the index is 1: option 1 moves to the front, mask 0 is switched on and mask
    // 1 off.
    const std::size_t selected = isOne ? 0 : 1;
    if (selected < mSelect.size()) mSelect[selected]->SetAsLastSibling();
    for (std::size_t i = 0; i < mMask.size(); ++i)
        mMask[i]->SetActive(i != selected);
}
