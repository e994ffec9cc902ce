#pragma once

#include <vector>

#include "foundation/ListenerHandle.h"
#include "menu/ownership/ItemSale.h"
#include "menu/ownership/OnAllSellDoingListener.h"
#include "ui/AlertDialogController.h"
#include "ui/RadioGroupController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// Sells every unlocked, unplaced piece of equipment, skill chip or member at once (or all three
// kinds) for element materials. The totals shown are those of the current choice, and the sale
// credits and deletes in one database transaction.
// Template references: those of AlertDialogController, message, materialNumList (six counts, fire
// to plant), selectLabelList (four captions), radioGroupController, positiveButton, negativeButton.
class AllSellDialogController : public AlertDialogController, public OnChangedRadioGroupListener {
public:
    using Prices = ItemSale::Prices;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetListener(ListenerHandle<OnAllSellDoingListener> listener) { mListener = std::move(listener); }
    void OnChangedRadioGroup(int index) override;
    void OnClickSellButton();
    void OnClickCloseButton();

    static Prices CalcGetMaterials(int choice);
    void ShowMaterialNums(const Prices& prices);
    const Prices& GetPrices() const { return mPrices; }
    int GetChoice() const;

private:
    engine::Text* mMessage = nullptr;
    std::vector<engine::Text*> mMaterialNumList;
    std::vector<engine::Text*> mSelectLabelList;
    RadioGroupController* mRadioGroupController = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mNegativeButton = nullptr;
    Prices mPrices;
    ListenerHandle<OnAllSellDoingListener> mListener;
};
