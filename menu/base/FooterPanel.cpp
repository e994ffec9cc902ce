/*
 * Shows the element-material counts and passes the footer's clicks to one listener. StartPanel
 * wires the buttons except the stage button, registers with FooterMaterialHolder and fills the
 * counters; after that, a change reported by the holder arrives in OnChangedFooterMaterial and
 * ends in SetMaterial. The stage button gets its caption and handler from ChangeViewStageButton.
 * The registration lasts until OnDestroy.
 */
#include "menu/base/FooterPanel.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/base/OnClickFooterButtonListener.h"
#include "ui/EffectableNumText.h"

ENGINE_REGISTER_COMPONENT(FooterPanel);

void FooterPanel::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    for (int i = 0; i < MATERIAL_NUM; ++i)
        binder.Ref("material" + std::to_string(i), mTextMaterialList[i]);
    binder.Ref("buttonStage", mButtonStage);
    binder.Ref("buttonStatus", mButtonStatus);
    binder.Ref("buttonTalnet", mButtonTalnet);
    binder.Ref("buttonItem", mButtonItem);
    binder.Ref("buttonSlot", mButtonSlot);
    binder.Ref("buttonAllSell", mButtonAllSell);
}

void FooterPanel::Start() { StartPanel(); }

void FooterPanel::StartPanel() {
    // Start also ends up here, so a panel already started by a direct call would otherwise
    // register and fill itself twice.
    if (mIsPanelStarted) return;
    mIsPanelStarted = true;
    using KEY = TextManager::KEY;
    UiUtil::SetButton(*mButtonStatus, TextManager::Get(KEY::LABEL_MENU_STATUS),
                      [this] { OnClickStatusButton(); });
    UiUtil::SetButton(*mButtonTalnet, TextManager::Get(KEY::LABEL_MENU_TALENT),
                      [this] { OnClickTalnetButton(); });
    UiUtil::SetButton(*mButtonItem, TextManager::Get(KEY::LABEL_MENU_ITEM), [this] { OnClickItemButton(); });
    UiUtil::SetButton(*mButtonSlot, TextManager::Get(KEY::LABEL_MENU_SLOT), [this] { OnClickSlotButton(); });
    UiUtil::SetButton(*mButtonAllSell, TextManager::Get(KEY::LABEL_MENU_ALL_SELL),
                      [this] { OnClickAllSellButton(); });
    for (EffectableNumText* text : mTextMaterialList)
        text->SetShowableMaxNum(SHOWABLE_MAX_NUM);
    FooterMaterialHolder::AddEventListener(*this);
    mIsRegistered = true;
    // The first fill shows the stock as it is; only later changes float their difference.
    const bool isEffect = mTextMaterialList[0]->GetEnableEffect();
    // Switched off before the fill and put back after it; the setting read from the first counter
    // is given to all of them.
    SetEnableMaterialNumToastEffect(false);
    SetFooterMaterials(FooterMaterialHolder::GetFooterMaterials());
    SetEnableMaterialNumToastEffect(isEffect);
}

void FooterPanel::OnDestroy() {
    // A destroyed panel must not stay registered with the holder; the flag skips the removal for a
    // panel that never started.
    if (mIsRegistered) FooterMaterialHolder::RemoveEventListener(*this);
    mIsRegistered = false;
}

void FooterPanel::SetMaterial(int itemId, int64_t value) {
    // The materials' item ids run on from the fire id, so fire plus 2 is counter 2. An id below
    // fire, or from fire plus MATERIAL_NUM up, has no counter and is ignored.
    const int index = itemId - Define::DB_EX_ITEM_ID_FIRE;
    if (index < 0 || index >= MATERIAL_NUM) return;
    mTextMaterialList[index]->SetNum(value);
}

void FooterPanel::SetFooterMaterials(const std::array<int64_t, MATERIAL_NUM>& materials) {
    for (int i = 0; i < MATERIAL_NUM; ++i)
        SetMaterial(Define::DB_EX_ITEM_ID_FIRE + i, materials[i]);
}

void FooterPanel::OnChangedFooterMaterial(int itemId, int64_t material) { SetMaterial(itemId, material); }

void FooterPanel::SetEnableMaterialNumToastEffect(bool enable) {
    for (EffectableNumText* text : mTextMaterialList)
        text->SetEnableEffect(enable);
}

// StartPanel leaves the stage button alone, so it has no handler from this panel until this is
// called. Both modes share one handler: only caption and icon differ, and the listener decides
// what the click does.
void FooterPanel::ChangeViewStageButton(bool isMenu) {
    using KEY = TextManager::KEY;
    UiUtil::SetButton(*mButtonStage,
                      TextManager::Get(isMenu ? KEY::LABEL_MENU_STAGE : KEY::LABEL_MENU_GO_BACK),
                      [this] { OnClickStageButton(); });
    // A button without this child, or without an image on it, just keeps its icon.
    if (engine::GameObject* icon = mButtonStage->GetGameObject().Find("Image")) {
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(ResourceManager::GetStageButtonIcon(isMenu));
    }
}

void FooterPanel::SetOnClickFooterButtonListener(OnClickFooterButtonListener* listener) {
    mOnClickFooterButtonListener = engine::Ref<OnClickFooterButtonListener>(listener);
}

// Like the other click methods, it does nothing while no listener is held. The listener is looked
// up at each click, so one set later takes effect at once.
void FooterPanel::OnClickStageButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickStageButton();
}

void FooterPanel::OnClickStatusButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickStatusButton();
}

void FooterPanel::OnClickTalnetButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickTalnetButton();
}

void FooterPanel::OnClickItemButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickItemButton();
}

void FooterPanel::OnClickSlotButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickSlotButton();
}

void FooterPanel::OnClickAllSellButton() {
    if (auto* listener = mOnClickFooterButtonListener.Get()) listener->OnClickAllSellButton();
}
