#pragma once

#include <cstdint>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class AbstractBaseCtr;

// The coin shop: stackable items for gold coins. The counter shows the owned coins; a purchase
// adds the entry's units to the item's stock and takes the price from the coins in one database
// transaction, and the scene's header shows the new coin count. The big bag leaves the offer once
// ten are owned, the auto-sell item once one is.
// Template references: those of AbstractPowerUpMenuDialogController, coinIcon, priceLabel, price
// (a text), positiveButton (the exchange button).
class ShopCoinDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void OnClickHelpButton() override;
    // The owned gold coins, 0 without a row.
    int64_t GetNeedItemNum() override;

    // Not owned; nullptr leaves the header alone.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    AbstractBaseCtr* GetMenuController() const { return mCtr; }

    // Buys the selected entry once. The coins are counted again here: when they are short of the
    // price, the shortage toast shows and nothing changes.
    virtual void OnClickPositiveButton();

    static int64_t GetCoinNum();

protected:
    // Adds the entry's units and takes its price (the coins floored at 0) in one transaction, then
    // the counter, the header and the list follow.
    void Purchase(BaseData& entry);

    engine::Button* mPositiveButton = nullptr;

private:
    static int64_t PriceOf(BaseData& entry);
    void ShowPrice(bool isShow);

    engine::GameObject* mCoinIcon = nullptr;
    engine::GameObject* mPriceLabel = nullptr;
    engine::Text* mPrice = nullptr;
    AbstractBaseCtr* mCtr = nullptr;
};
