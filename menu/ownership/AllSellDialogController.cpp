/*
 * Previews a bulk sale and then carries it out. The selected radio index is the single input: it
 * is cast to AllSellChoice both for the totals that ItemSale calculates and for the sale itself.
 * Either result goes through ShowMaterialNums, which keeps it for GetPrices and writes it to the
 * labels. A sale ends with the listener being told and the dialog dismissed; closing does neither
 * a sale nor a report.
 */
#include "menu/ownership/AllSellDialogController.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"

ENGINE_REGISTER_COMPONENT(AllSellDialogController);

void AllSellDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("message", mMessage);
    binder.RefList("materialNumList", mMaterialNumList);
    binder.RefList("selectLabelList", mSelectLabelList);
    binder.Ref("radioGroupController", mRadioGroupController);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("negativeButton", mNegativeButton);
}

void AllSellDialogController::Start() {
    using KEY = TextManager::KEY;
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(KEY::LABEL_SELL_ITEM),
                      [this] { OnClickSellButton(); });
    UiUtil::SetButton(*mNegativeButton, TextManager::Get(KEY::LABEL_CLOSE), [this] { OnClickCloseButton(); });
    mMessage->SetText(TextManager::Get(KEY::MESSAGE_ALL_SELL_DIALOG));
    // Caption i names radio index i, which is later cast to AllSellChoice, so this order has to
    // follow that enum: index 1 is skill chips only, index 3 is everything.
    const KEY captions[] = {KEY::LABEL_ONLY_EQUIP, KEY::LABEL_ONLY_SKILLCHIP, KEY::LABEL_ONLY_MEMBER,
                            KEY::LABEL_ALL_SELECT};
    for (std::size_t i = 0; i < mSelectLabelList.size() && i < std::size(captions); ++i)
        mSelectLabelList[i]->SetText(TextManager::Get(captions[i]));
    mRadioGroupController->SetListener(ListenerHandle<OnChangedRadioGroupListener>(*this));
    mRadioGroupController->SetSelectIndex(0);
    // The totals for index 0 are filled in directly, so they are there before any change of choice
    // is reported.
    ShowMaterialNums(CalcGetMaterials(0));
}

int AllSellDialogController::GetChoice() const { return mRadioGroupController->GetSelectIndex(); }

AllSellDialogController::Prices AllSellDialogController::CalcGetMaterials(int choice) {
    return ItemSale::CalcGetMaterials(static_cast<AllSellChoice>(choice));
}

// Keeps the whole result even if the template has fewer labels. Label i gets total i, and the
// shorter list ends the loop.
void AllSellDialogController::ShowMaterialNums(const Prices& prices) {
    mPrices = prices;
    for (std::size_t i = 0; i < mMaterialNumList.size() && i < prices.Get().size(); ++i)
        mMaterialNumList[i]->SetText(std::to_string(prices.Get()[i]));
}

void AllSellDialogController::OnChangedRadioGroup(int index) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowMaterialNums(CalcGetMaterials(index));
}

void AllSellDialogController::OnClickSellButton() {
    // A second tap while the dialog is already finishing must not start another sale.
    if (IsFinish()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    AudioManager::PlaySound(Define::SOUND_CASH_REGISTER);
    // What is paid is counted again inside the deleting transaction; it is what the dialog shows,
    // since nothing else can change the items while it is open.
    ShowMaterialNums(ItemSale::SellAll(static_cast<AllSellChoice>(GetChoice())));
    // Told only after the sale, so a listener that lists its items again does so without the sold
    // ones. The handle may give null.
    if (OnAllSellDoingListener* listener = mListener.Get()) listener->OnAllSellDoing();
    Dismiss();
}

void AllSellDialogController::OnClickCloseButton() {
    if (IsFinish()) return;
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    Dismiss();
}
