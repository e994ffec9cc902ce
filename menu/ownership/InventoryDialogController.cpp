/*
 * Runs the four-page inventory: browsing, wearing equipment, and selling one item or many. The
 * current tab number steers it: SwitchShowLayout stores it, shows that page and resets the shared
 * buttons, and OnSetView then fills them for the selected item according to the tab. OnInitAllView
 * puts the same widgets back to their state without a selection. Single sales go through a
 * confirmation to SellSelected, while bulk sales run in their own dialog and report back through
 * OnAllSellDoing, after which the listed pages are read again.
 */
#include "menu/ownership/InventoryDialogController.h"

#include <string>

#include "data/IdAndNumPair.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/layouts/TabButtonPanel.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/ownership/AllSellDialogBuilder.h"
#include "menu/ownership/ItemSale.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(InventoryDialogController);

namespace {

constexpr int PAGE_NUM = 4;
// The slot a piece of equipment is worn in; the status keeps one worn piece per kind.
constexpr int WORN_SLOT = 1;

// Accepts a null component, so a widget passed through here may be absent from the template.
void SetShown(engine::Component* component, bool isShow) {
    if (component != nullptr) component->GetGameObject().SetActive(isShow);
}

} // namespace

void InventoryDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("kindTabButtonPanel", mKindTabButtonPanel);
    binder.RefList("kindTabButtonList", mKindTabButtonList);
    binder.RefList("sellMaterialIconList", mSellMaterialIconList);
    binder.RefList("sellMaterialNumList", mSellMaterialNumList);
    binder.Ref("sellLabel", mSellLabel);
    binder.Ref("optionButton", mOptionButton);
    binder.Ref("optionButton2", mOptionButton2);
    binder.Ref("sellButton", mSellButton);
    binder.Ref("allSellButton", mAllSellButton);
    binder.Ref("maxItemNum", mMaxItemNum);
    binder.Ref("haveItemNum", mHaveItemNum);
}

void InventoryDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    using KEY = TextManager::KEY;
    mSellLabel->SetText(TextManager::Get(KEY::LABEL_WHEN_SELL));
    mKindTabButtonPanel->SetHighlight(0);
    const KEY captions[PAGE_NUM] = {KEY::LABEL_EQUIP, KEY::LABEL_SKILL, KEY::LABEL_MEMBER,
                                    KEY::LABEL_OTHER_ITEM};
    for (std::size_t i = 0; i < mKindTabButtonList.size() && i < PAGE_NUM; ++i) {
        // A copy for each tab: the lambda outlives the loop and must keep its own page number.
        const int index = static_cast<int>(i);
        UiUtil::SetButton(*mKindTabButtonList[i], TextManager::Get(captions[i]), [this, index] {
            mKindTabButtonPanel->SetHighlight(index);
            OnClickKindTabButton(index);
        });
    }
    UiUtil::SetButton(*mOptionButton, TextManager::Get(KEY::LABEL_EQUIP), [this] { OnClickOptionButton(); });
    UiUtil::SetButton(*mSellButton, TextManager::Get(KEY::LABEL_SELL_ITEM), [this] { OnClickSellButton(); });
    UiUtil::SetButton(*mAllSellButton, TextManager::Get(KEY::LABEL_ALL_SELL_ITEM),
                      [this] { OnClickAllSellButton(); });
    // Called directly rather than through the tab handler, so the first page opens without the tab
    // sound and without the check for the same tab.
    SwitchShowLayout(INDEX_EQUIP);
}

engine::GameObject& InventoryDialogController::PageObject(int index) {
    return GetLayout(index).GetGameObject();
}

void InventoryDialogController::OnClickKindTabButton(int index) {
    if (index == mSelectedTab) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SwitchShowLayout(index);
}

void InventoryDialogController::SwitchShowLayout(int index) {
    // Stored before anything else because OnSetView, called further down, reads it to decide which
    // buttons the page gets.
    mSelectedTab = index;
    // A page first shown here lists its items when it starts, in this frame's start pass, and
    // reports them through OnInitAllView.
    for (int i = 0; i < PAGE_NUM; ++i)
        PageObject(i).SetActive(i == index);
    SelectLayout(index);
    // The pages share these widgets, so leftovers of the previous page are cleared first.
    // OnSetView turns on what its page needs but doesn't hide the second option button on the
    // skill-chip page, which therefore relies on this reset.
    SetShown(mSellLabel, false);
    mSellButton->SetInteractable(false);
    SetShown(mOptionButton2, false);
    const std::string infinity = Define::DOUBLE_BYTE_INFINITY;
    switch (index) {
    case INDEX_EQUIP:
        ShowLockButton(true);
        SetShown(mOptionButton, true);
        // Equipment is the page with a numeric limit; the other three show the infinity sign.
        mMaxItemNum->SetText(std::to_string(Define::MAX_LIST_ITEM_NUM()));
        break;
    case INDEX_SKILL:
    case INDEX_MEMBER:
        ShowLockButton(true);
        SetShown(mOptionButton, false);
        mMaxItemNum->SetText(infinity);
        break;
    default:
        ShowLockButton(false);
        UiUtil::SetButton(*mOptionButton, TextManager::Get(TextManager::KEY::LABEL_USE));
        mMaxItemNum->SetText(infinity);
        break;
    }
    ShowHaveItemNum();
    // A page may still have a selection from an earlier visit; its details are then shown again.
    // Otherwise the option button goes, even where the switch above has just shown it, and the
    // price slots are emptied.
    if (IsSelected()) {
        OnSetView(GetSelectedItemData());
    } else {
        SetShown(mOptionButton, false);
        ShowSellPrice(nullptr);
    }
}

void InventoryDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    SetShown(mOptionButton, false);
    SetShown(mOptionButton2, false);
    SetShown(mSellLabel, false);
    mSellButton->SetInteractable(false);
    ShowSellPrice(nullptr);
    ShowHaveItemNum();
}

void InventoryDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    using KEY = TextManager::KEY;
    // Other items have no sale price and can't be sold here, so this branch leaves before the sell
    // button could be enabled. Whether the item is useable decides about the option button.
    if (mSelectedTab == INDEX_OTHER) {
        ShowSellPrice(nullptr);
        SetShown(mOptionButton, data.Useable());
        return;
    }
    SetShown(mSellLabel, true);
    ShowSellPrice(&data);
    mSellButton->SetInteractable(ItemSale::CanSell(data));
    if (mSelectedTab == INDEX_EQUIP) {
        SetShown(mOptionButton, true);
        // The caption names what the next tap does: equip for a piece in no slot, unset for a worn
        // one. OnClickOptionButton tests the same slot id, so the two conditions have to stay
        // alike.
        UiUtil::SetButton(
            *mOptionButton,
            TextManager::Get(data.SlotId() == Define::NO_SLOT ? KEY::LABEL_EQUIP : KEY::LABEL_UNSET));
        SetShown(mOptionButton2, true);
        UiUtil::SetButton(*mOptionButton2, TextManager::Get(KEY::LABEL_CORRECT_VALUE),
                          [this] { OnClickOptionButtonForEquip(); });
    } else if (mSelectedTab == INDEX_MEMBER) {
        SetShown(mOptionButton2, true);
        UiUtil::SetButton(*mOptionButton2, TextManager::Get(KEY::LABEL_SKILL),
                          [this] { OnClickOptionButtonForSkill(); });
    }
}

void InventoryDialogController::ShowSellPrice(const BaseData* item) {
    // Null gives an empty price list, which is how the slots are cleared. The list is a local
    // passed by address, so the pointer is good only during this call.
    const std::vector<IdAndNumPair> prices =
        item != nullptr ? ItemSale::PriceLines(*item) : std::vector<IdAndNumPair>{};
    ShowMaterialSlots(mSellMaterialIconList, mSellMaterialNumList, &prices);
}

void InventoryDialogController::ShowHaveItemNum() {
    mHaveItemNum->SetText(std::to_string(GetTableItemDataList().size()));
}

void InventoryDialogController::OnClickOptionButton() {
    if (mSelectedTab == INDEX_OTHER) {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        SimpleDialogBuilder builder;
        builder.SetTitle("アイテム使用！");
        builder.SetMessage("使っちゃうぜ！");
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
        builder.SetSingleButton(true);
        builder.Show(GetGameObject());
        return;
    }
    // Past the other-item page only equipment has an action here, and it needs a selection.
    if (mSelectedTab != INDEX_EQUIP || !IsSelected()) return;
    BaseData& item = GetSelectedItemData();
    if (item.SlotId() == Define::NO_SLOT) {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        PutOnSelectedEquip();
    } else {
        AudioManager::PlaySound(Define::SOUND_CANCEL);
        UpdateItemSlotId(item, Define::NO_SLOT);
    }
    // Needed after both branches, as wearing and taking off each change the slot id the caption
    // depends on.
    UpdateLayout();
}

void InventoryDialogController::PutOnSelectedEquip() {
    BaseData& item = GetSelectedItemData();
    // Taking the old piece off and putting the new one on land together: never two worn pieces of
    // one kind, never a bare slot after a refused write.
    PowerUpDialogParts::CommitTogether(
        [&] {
            // Looks for the piece worn now and stops at the first, since one is worn at most. With
            // slots none, 1, none and the third piece selected, the second goes to none and the
            // third to 1. If nothing is worn, only the new piece is written.
            for (const std::unique_ptr<BaseData>& piece : GetItemDataList()) {
                if (piece->SlotId() == Define::NO_SLOT) continue;
                UpdateItemSlotId(*piece, Define::NO_SLOT);
                // The old piece is not the selected one, so its row in the list has to be found
                // and refreshed separately.
                FindAndUpdateListItem(*piece);
                break;
            }
            UpdateItemSlotId(item, WORN_SLOT);
        },
        [this] { InitAllLayout(true); });
}

void InventoryDialogController::OnClickOptionButtonForEquip() {
    if (IsSelected()) PowerUpDialogParts::ShowEquipDetail(GetSelectedItemData(), GetGameObject());
}

void InventoryDialogController::OnClickOptionButtonForSkill() {
    if (IsSelected()) PowerUpDialogParts::ShowMemberSkill(GetSelectedItemData(), GetGameObject());
}

void InventoryDialogController::OnClickSellButton() {
    if (mSelectedTab == INDEX_OTHER || !IsSelected()) return;
    BaseData& item = GetSelectedItemData();
    // The item is checked again at the tap, so no confirmation opens for one that can't be sold,
    // whatever the button shows.
    if (!ItemSale::CanSell(item)) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    using KEY = TextManager::KEY;
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_CONFIRM));
    builder.SetMessage(StringFormat(TextManager::Get(KEY::DESC_SELL_ITEM_DIALOG), item.ItemName()));
    builder.SetPositiveButton(
        TextManager::Get(KEY::LABEL_SELL_ITEM), Define::SOUND_CASH_REGISTER,
        [this, page = mSelectedTab, id = item.ItemId()] {
            // The confirmation covers the inventory, so the selection is the
            // one it asked about; anything else sells nothing.
            if (mSelectedTab == page && IsSelected() && GetSelectedItemData().ItemId() == id) SellSelected();
        });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CLOSE), nullptr);
    builder.Show(GetGameObject());
}

void InventoryDialogController::SellSelected() {
    TabTableAndViewLayout& layout = GetSelectedLayout();
    // The sale comes first because it needs the selected item, which the next line removes from
    // the list. If it throws, the row stays.
    ItemSale::Sell(GetSelectedItemData());
    layout.RemoveItemData(layout.GetSelectedTableItemData());
    // The selection is reset only after the removal, which still needs it to find the row; left as
    // it was, it would refer to a row that is gone.
    layout.InitSelectedIndex();
    InitAllLayout(true);
}

void InventoryDialogController::OnClickAllSellButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    AllSellDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_ALL_SELL_ITEM2));
    builder.SetListener(*this);
    builder.Show(GetGameObject());
}

void InventoryDialogController::OnAllSellDoing() {
    // The sold rows may sit on pages not shown now; every page that has listed lists again.
    for (int i = 0; i < PAGE_NUM; ++i) {
        // Pages without a table tab chosen haven't listed yet and will read current items when
        // they start. If the sale is made on page 0 after page 2 was visited, page 2 lists again
        // here, 1 and 3 are skipped, and page 0 follows after the loop.
        if (i != mSelectedTab && GetLayout(i).GetSelectedTableTabIndex() != TabTableAndViewLayout::NO_SELECT)
            GetLayout(i).InitAllLayout(true);
    }
    InitAllLayout(true);
}
