/*
 * Sells the listed entries for gold coins. Showing an entry puts up its price and enables the
 * exchange button when the coins cover it; a press checks the coins again and passes the entry to
 * Purchase, which writes stock and coins together and then brings counter, header and list up to
 * date. The coin count is not kept in a field: GetCoinNum looks up the record at each check, so a
 * purchase is seen by the next one.
 */
#include "menu/shop/ShopCoinDialogController.h"

#include <memory>

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/base/AbstractBaseCtr.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/ShopCoinData.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(ShopCoinDialogController);

namespace {

constexpr engine::Color PRICE_ENOUGH{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color PRICE_SHORT{1.0f, 0.0f, 0.0f, 1.0f};

// Null when the player has no gold coin row, so callers test the result before using it.
std::shared_ptr<ExpandableItemTransactionData> CoinRecord() {
    return MyDatabase::Require<ExpandableItemTransactionTable>().FindRecord(Define::DB_EX_ITEM_ID_GOLD_COIN);
}

} // namespace

void ShopCoinDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("coinIcon", mCoinIcon);
    binder.Ref("priceLabel", mPriceLabel);
    binder.Ref("price", mPrice);
    binder.Ref("positiveButton", mPositiveButton);
}

void ShopCoinDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    if (auto* label = mPriceLabel->GetComponent<engine::Text>())
        label->SetText(TextManager::Get(TextManager::KEY::LABEL_PRICE));
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_EXCHANGE),
                      [this] { OnClickPositiveButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_GOLD_COIN);
}

int64_t ShopCoinDialogController::GetCoinNum() {
    const std::shared_ptr<ExpandableItemTransactionData> record = CoinRecord();
    return record != nullptr ? record->GetNum() : 0;
}

int64_t ShopCoinDialogController::GetNeedItemNum() { return GetCoinNum(); }

// An entry that is not a ShopCoinData counts as price 0, which a coin count of 0 already covers.
int64_t ShopCoinDialogController::PriceOf(BaseData& entry) {
    auto* shopEntry = dynamic_cast<ShopCoinData*>(&entry);
    return shopEntry != nullptr ? shopEntry->GetMasterData().price : 0;
}

void ShopCoinDialogController::ShowPrice(bool isShow) {
    mCoinIcon->SetActive(isShow);
    mPriceLabel->SetActive(isShow);
    mPrice->GetGameObject().SetActive(isShow);
}

// With no entry chosen there is no price to show and nothing to buy, so both stay off until
// OnSetView runs.
void ShopCoinDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    ShowPrice(false);
    mPositiveButton->SetInteractable(false);
}

void ShopCoinDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    ShowPrice(true);
    mPrice->SetText(data.BasePrices());
    // Having exactly the price is enough: at a price of 500, 500 coins leave the button on and the
    // text white, while 499 turn the button off and the text red.
    const bool isEnough = GetCoinNum() >= PriceOf(data);
    mPositiveButton->SetInteractable(isEnough);
    const engine::Color& color = isEnough ? PRICE_ENOUGH : PRICE_SHORT;
    if (mPrice->GetColor() != color) mPrice->SetColor(color);
}

void ShopCoinDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_NORMAL_SHOP,
                                 TextManager::KEY::DESC_HELP_NORMAL_SHOP, GetGameObject());
}

void ShopCoinDialogController::OnClickPositiveButton() {
    // GetSelectedItemData is only asked for once a selection is known to exist.
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& entry = GetSelectedItemData();
    // The button follows the coins only when an entry is shown; the count may have changed since.
    if (GetCoinNum() < PriceOf(entry)) {
        ToastManager::NotEnoughMaterials(*this);
        return;
    }
    Purchase(entry);
}

void ShopCoinDialogController::Purchase(BaseData& entry) {
    // Taken once before the writes, so the amount drawn cannot depend on what AddItem does to the
    // entry.
    const int64_t price = PriceOf(entry);
    PowerUpDialogParts::CommitTogether(
        [&] {
            AddItem(entry);
            // Without a coin row GetCoinNum gives 0, so OnClickPositiveButton lets through only
            // entries with no positive price, and there is nothing to draw.
            if (std::shared_ptr<ExpandableItemTransactionData> coins = CoinRecord()) {
                coins->Draw(price);
                MyDatabase::Require<ExpandableItemTransactionTable>().Update(*coins);
            }
        },
        [this] { InitAllLayout(true); });
    UpdateNeedItemNum();
    // Counted after the transaction, so the header shows what is left rather than what was there
    // before.
    if (mCtr != nullptr) mCtr->SetCoin(GetCoinNum());
    ToastManager::ShowPurchase(*this);
    const int itemId = entry.ItemId();
    // These two items can drop out of the offer, which takes a rebuilt list; other purchases leave
    // the set of entries alone and get by with UpdateLayout. The stock is read after the purchase,
    // so the units just bought count towards the limit. The entry is not touched after its id is
    // copied, so the rebuild is free to replace it.
    if (itemId == Define::DB_EX_ITEM_ID_AUTO_SELL ||
        (itemId == Define::DB_EX_ITEM_ID_BIG_BAG &&
         BaseData::GetStockNum(itemId) >= ShopCoinDataAdapter::BIG_BAG_SHOWN_BELOW)) {
        InitAllLayout(true);
    } else {
        UpdateLayout();
    }
}
