/*
 * Lets the player lock or reroll a customization of the selected item. The controller owns the
 * widgets and one strategy object, chosen in Start from the dialog's kind, and forwards its view
 * updates and taps to it. The shared steps sit in the strategy's base class and ask the subclass
 * for the item id, lock bit, current texts, drawn id and customization index. For equipment those
 * answers depend on the material/nickname mode, so the same steps serve both modes.
 */
#include "menu/ownership/CustomizeDialogController.h"

#include <memory>
#include <vector>

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/ownership/EquipCustomizeChangeButton.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/StatusUtil.h"
#include "ui/ToggleButtonController.h"

ENGINE_REGISTER_COMPONENT(CustomizeDialogController);

using Interface = CustomizeDialogController::CustomizeDialogInterface;

void CustomizeDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("customLockButton", mCustomLockButton);
    binder.Ref("changeButton", mChangeButton);
    binder.Ref("customizeLabel", mCustomizeLabel);
    binder.Ref("customizeSpec", mCustomizeSpec);
    binder.Ref("needMaterialIcon", mNeedMaterialIcon);
    binder.Ref("needMaterialText", mNeedMaterialText);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
}

void CustomizeDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_CUSTOMIZE),
                      [this] { OnClickPowerUpButton(); });
    UiUtil::SetButton(*mCustomLockButton, [this] { OnClickCustomLockButton(); });
    // Both companion components sit on the button objects. The lock toggle is checked for null
    // before use, but the equipment strategy dereferences the change button's component, so that
    // template must carry it.
    mCustomLockButtonController = mCustomLockButton->GetGameObject().GetComponent<ToggleButtonController>();
    mChangeButtonController = mChangeButton->GetGameObject().GetComponent<EquipCustomizeChangeButton>();
    // An empty kind list counts as equipment; any kind other than EQUIP gets the skill-chip
    // strategy.
    if (!GetKind().empty() && GetKind().front() != MenuDialogKind::EQUIP)
        mState = std::make_unique<SkillCustomize>();
    else
        mState = std::make_unique<EquipItemCustomize>();
    mState->Start(*this);
}

void CustomizeDialogController::OnClickHelpButton() { mState->OnClickHelpButton(*this); }

void CustomizeDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    // The layouts start after the dialog, so the strategy is there for their first report.
    if (mState != nullptr) mState->OnInitAllView(*this);
}

void CustomizeDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    if (mState != nullptr) mState->OnSetView(*this, data);
}

// The base class's Start runs before the strategy exists, so a question asked that early is
// answered with 0.
int64_t CustomizeDialogController::GetNeedItemNum() {
    return mState != nullptr ? mState->GetNeedItemNum() : 0;
}

void CustomizeDialogController::OnClickCustomLockButton() { mState->OnClickCustomLockButton(*this); }

void CustomizeDialogController::OnClickPowerUpButton() { mState->OnClickPowerUpButton(*this); }

// ---- shared steps of both strategies ---------------------------------------------------------

void Interface::ShowNeedItem(CustomizeDialogController& c) const {
    c.mNeedMaterialIcon->SetSprite(ResourceManager::GetOtherItemIcon(NeedItemId()));
    c.SetNeedItemIconAndNum(NeedItemId());
}

// The state with no item shown: the plain caption, no effect text, lock button and cost hidden,
// and the reroll button disabled until OnSetView finds an item that allows it.
void Interface::OnInitAllView(CustomizeDialogController& c) {
    c.mCustomizeSpec->SetText(std::string());
    c.mCustomizeLabel->SetText(GetCustomizeLabelText());
    c.mCustomLockButton->GetGameObject().SetActive(false);
    c.mNeedMaterialIcon->GetGameObject().SetActive(false);
    c.mNeedMaterialText->SetText(std::to_string(NEED_MATERIAL_NUM));
    c.mNeedMaterialText->GetGameObject().SetActive(false);
    c.mPositiveButton->SetInteractable(false);
}

void Interface::OnSetView(CustomizeDialogController& c, BaseData& item) {
    // Without a current customization both texts fall back: the label is the caption alone and the
    // effect is empty. With caption A and name B the label becomes "A <color=#fff>『B』</color>".
    const std::optional<BaseData::TextPair> pair = Current(item);
    const std::string name = pair ? (*pair)[0] : std::string();
    c.mCustomizeLabel->SetText(name.empty() ? GetCustomizeLabelText()
                                            : StringFormat(SPEC_FORMAT, GetCustomizeLabelText(), name));
    c.mCustomizeSpec->SetText(pair ? (*pair)[1] : std::string());
    c.mNeedMaterialIcon->GetGameObject().SetActive(true);
    c.mNeedMaterialText->GetGameObject().SetActive(true);
    const bool isLock = LockFlgManager::IsLock(item.LockFlg(), LockBit());
    c.mCustomLockButton->GetGameObject().SetActive(true);
    if (c.mCustomLockButtonController != nullptr) c.mCustomLockButtonController->SetState(isLock);
    // A reroll needs stock and an open lock. With a cost of 1, a stock of 0 disables the button,
    // and so does a locked customization with a stock of 5. The materials layout is told about the
    // stock alone, so a lock doesn't show as a shortage.
    const bool isEnough = GetNeedItemNum() >= NEED_MATERIAL_NUM;
    c.mPositiveButton->SetInteractable(isEnough && !isLock);
    if (c.mLayoutNeedMaterials != nullptr) c.mLayoutNeedMaterials->SetEnough({isEnough});
}

void Interface::OnClickCustomLockButton(CustomizeDialogController& c) {
    if (!c.IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_LOCK);
    BaseData& item = c.GetSelectedItemData();
    // XOR flips this customization's bit and leaves the other locks as they are. If the bit were
    // 4, flags 5 would become 1, and the next tap would bring back 5.
    c.UpdateItemLock(item, item.LockFlg() ^ LockBit());
    c.UpdateLayout();
}

void Interface::OnClickPowerUpButton(CustomizeDialogController& c) {
    if (!c.IsSelected()) return;
    BaseData& item = c.GetSelectedItemData();
    // The lock is read from the item again here, so a reroll is refused whatever state the button
    // is in.
    if (LockFlgManager::IsLock(item.LockFlg(), LockBit())) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The new customization is drawn before the transaction starts, so the write below only stores
    // a result already fixed.
    const int id = DrawId();
    auto& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    const std::shared_ptr<ExpandableItemTransactionData> record = stock.FindRecord(NeedItemId());
    // The button may be older than the stock: the count is looked at again here.
    if (record == nullptr || record->num < NEED_MATERIAL_NUM) return;
    // The first lambda changes the stock record, saves it and writes the customization as one
    // unit, so an item is not spent without a new result or the other way round. It captures
    // locals by reference and therefore has to run before this method returns.
    PowerUpDialogParts::CommitTogether(
        [&] {
            record->Draw(NEED_MATERIAL_NUM);
            stock.Update(*record);
            c.UpdateItemCustomize(item, CustomizeIndex(), id);
        },
        [&c] { c.InitAllLayout(true); });
    // The counter is read again after the spending, and the layout then shows the new
    // customization.
    c.UpdateNeedItemNum();
    c.UpdateLayout();
}

// ---- equipment -------------------------------------------------------------------------------

void EquipItemCustomize::Start(CustomizeDialogController& c) {
    // The switch is read at the tap, so every tap flips the mode, back to the material included.
    UiUtil::SetButton(*c.mChangeButton,
                      [this, &c] { OnClickChangeButton(c, !c.mChangeButtonController->IsSelectOne()); });
    c.mCustomizeLabel->SetText(GetCustomizeLabelText());
    ShowNeedItem(c);
}

void EquipItemCustomize::OnClickChangeButton(CustomizeDialogController& c, bool isMaterial) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The mode is set first because the caption, the item id and everything OnSetView asks for are
    // derived from it. Toggle then moves the switch the same way: from material, the tap passes
    // false and the switch goes to its second option. Both start at true and must change together,
    // or the switch would show one mode while the other is rerolled.
    mIsMaterial = isMaterial;
    c.mChangeButtonController->Toggle();
    c.mCustomizeLabel->SetText(GetCustomizeLabelText());
    ShowNeedItem(c);
    // With an item selected, its texts, lock state and reroll button are worked out again for the
    // new mode, since each mode has its own lock and its own stock.
    if (c.IsSelected()) OnSetView(c, c.GetSelectedItemData());
}

void EquipItemCustomize::OnClickHelpButton(CustomizeDialogController& c) {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_EQUIP_CUSTOMIZE,
                                 TextManager::KEY::DESC_HELP_EQUIP_CUSTOMIZE, c.GetGameObject());
}

std::string EquipItemCustomize::GetCustomizeLabelText() const {
    return TextManager::Get(mIsMaterial ? TextManager::KEY::LABEL_NOW_MATERIAL
                                        : TextManager::KEY::LABEL_NOW_NICKNAME);
}

int EquipItemCustomize::NeedItemId() const {
    return mIsMaterial ? Define::DB_EX_ITEM_ID_CHANGE_MATERIAL : Define::DB_EX_ITEM_ID_CHANGE_NICKNAME;
}

int EquipItemCustomize::LockBit() const {
    return mIsMaterial ? LockFlgManager::CUSTOMIZE1_LOCK : LockFlgManager::CUSTOMIZE2_LOCK;
}

std::optional<BaseData::TextPair> EquipItemCustomize::Current(const BaseData& item) const {
    return mIsMaterial ? item.InfoDetail1() : item.InfoDetail2();
}

int EquipItemCustomize::DrawId() const {
    return mIsMaterial ? StatusUtil::GetEquipMaterialId() : StatusUtil::GetEquipNicknameId();
}

// ---- skill chips -----------------------------------------------------------------------------

void SkillCustomize::Start(CustomizeDialogController& c) {
    // Skill chips have a single customization, so there is no mode to switch and the button is
    // hidden.
    c.mChangeButton->GetGameObject().SetActive(false);
    c.mCustomizeLabel->SetText(GetCustomizeLabelText());
    ShowNeedItem(c);
}

void SkillCustomize::OnClickHelpButton(CustomizeDialogController& c) {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_SKILL_CUSTOMIZE,
                                 TextManager::KEY::DESC_HELP_SKILL_CUSTOMIZE, c.GetGameObject());
}

std::string SkillCustomize::GetCustomizeLabelText() const {
    return TextManager::Get(TextManager::KEY::LABEL_NOW_CUSTOMIZE);
}

int SkillCustomize::NeedItemId() const { return Define::DB_EX_ITEM_ID_CHANGE_SKILL_CUSTOM; }

// Shares its bit with the equipment's material lock; the flags belong to the separate item, so the
// two don't meet.
int SkillCustomize::LockBit() const { return LockFlgManager::CUSTOMIZE1_LOCK; }

std::optional<BaseData::TextPair> SkillCustomize::Current(const BaseData& item) const {
    return item.InfoDetail1();
}

int SkillCustomize::DrawId() const { return StatusUtil::GetSkillCustomizeId(); }
