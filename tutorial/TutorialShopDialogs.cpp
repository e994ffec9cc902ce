/*
 * Guides one purchase through two stacked dialogs. The normal button of the shop entry opens the
 * coin shop, where selecting the lesson's row moves the pointer to the buy button, and buying
 * moves it to the close button. Closing the coin shop then runs the action given to its builder,
 * which points at the entry's own close button and saves the step. Each dialog has its own
 * GuidedDialog, so the finished state of one is not that of the other.
 */
#include "tutorial/TutorialShopDialogs.h"

#include <memory>

#include "data/save/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/shop/ShopCoinDialogBuilder.h"
#include "menu/shop/ShopSelectDialogBuilder.h"
#include "model/items/BaseData.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "ui/UiTemplate.h"

ENGINE_REGISTER_COMPONENT(TutorialShopSelectDialogController);
ENGINE_REGISTER_COMPONENT(TutorialShopCoinDialogController);

// ---- shop entry ----

void TutorialShopSelectDialogController::Start() {
    ShopSelectDialogController::Start();
    // The base Start comes first so that the buttons are set up before the pointer is placed.
    mGuide.PointAt(GetGameObject(), mNormalButton);
}

void TutorialShopSelectDialogController::OnClickNormalButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TutorialShopCoinDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_NORMAL_SHOP));
    builder.SetMenuController(GetMenuController());
    // Runs when the coin shop closes after its purchase: only then is the step done.
    builder.Show(GetGameObject(), [this] {
        // Blocks a second visit to the coin shop once the lesson is bought; closing the entry is
        // what remains.
        if (mNormalButton != nullptr) mNormalButton->SetInteractable(false);
        mGuide.PointAt(GetGameObject(), mNegativeButton);
        mGuide.MarkDoneAndSave();
    });
}

// The base removes the dialog first, then the guide is told. The objects stay usable until the end
// of the frame, so mGuide can still be used here.
void TutorialShopSelectDialogController::Dismiss() {
    ShopSelectDialogController::Dismiss();
    mGuide.OnClose();
}

TutorialShopSelectDialogController& TutorialShopSelectDialogBuilder::Show(engine::GameObject& parent,
                                                                          GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialShopSelectDialogController>(
        ShopSelectDialogBuilder::TEMPLATE, parent, {ShopSelectDialogBuilder::CONTROLLER});
    // Dismiss destroys the root recorded here; without this call the dialog would stay on screen.
    controller.SetBase(controller.GetGameObject());
    controller.SetMenuController(mCtr);
    controller.SetAction(std::move(action));
    return controller;
}

// ---- coin shop ----

void TutorialShopCoinDialogController::OnInitAllView() {
    ShopCoinDialogController::OnInitAllView();
    // Set before the talk starts, because the talk's callback and OnSetView both read it later.
    // With one auto-sell item owned it is -42, with none -162.
    mYPos = BaseData::GetStockNum(Define::DB_EX_ITEM_ID_AUTO_SELL) > 0 ? FIRST_ROW_Y : SECOND_ROW_Y;
    if (mGuide.IsFinishAble()) return;
    TutorialGuide::Talk(GetGameObject(), TALK, 1.0f, [this] { ShowOnePointInTableView(ROW_X, mYPos); });
}

void TutorialShopCoinDialogController::OnSetView(BaseData& data) {
    ShopCoinDialogController::OnSetView(data);
    // Overrides whatever the base view decided, for every row. It stands before the finished check
    // so that the button also stays off after the purchase.
    mPositiveButton->SetInteractable(false);
    if (mGuide.IsFinishAble()) return;
    if (data.GetItemId() == LESSON_ITEM_ID) {
        // Whatever the coins: the lesson's purchase always goes through.
        mPositiveButton->SetInteractable(true);
        DismissOnePointInTableView();
        mGuide.PointAt(GetGameObject(), mPositiveButton);
    } else {
        // Another row was selected: the pointer leaves the buy button and goes back to the
        // lesson's row in the list.
        mGuide.DismissOnePoint();
        ShowOnePointInTableView(ROW_X, mYPos);
    }
}

void TutorialShopCoinDialogController::OnClickPositiveButton() {
    // Ignores a press without a selection and any press after the purchase, so the lesson is
    // bought once.
    if (!IsSelected() || mGuide.IsFinishAble()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The ordinary purchase without its coin check: with too few coins they end at 0.
    Purchase(GetSelectedItemData());
    mPositiveButton->SetInteractable(false);
    // Set after Purchase has returned; if that throws, the dialog does not count as finished.
    mGuide.SetFinishAble(true);
    DismissOnePointInTableView();
    mGuide.PointAt(GetGameObject(), mNegativeButton);
}

void TutorialShopCoinDialogController::Dismiss() {
    ShopCoinDialogController::Dismiss();
    mGuide.OnClose();
}

TutorialShopCoinDialogController& TutorialShopCoinDialogBuilder::Show(engine::GameObject& parent,
                                                                      GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialShopCoinDialogController>(
        ShopCoinDialogBuilder::TEMPLATE, parent, {ShopCoinDialogBuilder::CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::COIN_SHOP});
    controller.SetDataAdapter({std::make_shared<ShopCoinDataAdapter>()});
    controller.SetMenuController(mCtr);
    controller.SetAction(std::move(action));
    return controller;
}
