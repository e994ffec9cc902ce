/*
 * Wires the single button of the shop entry to open the coin shop, handing on the scene controller
 * so that purchases made there reach the header.
 */
#include "menu/shop/ShopSelectDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/shop/ShopCoinDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(ShopSelectDialogController);

void ShopSelectDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("normalButton", mNormalButton);
}

void ShopSelectDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    UiUtil::SetButton(*mNormalButton, [this] { OnClickNormalButton(); });
}

// mCtr is read at the press and not in Start, so SetMenuController may come after Start as long as
// it precedes the press.
void ShopSelectDialogController::OnClickNormalButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShopCoinDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_NORMAL_SHOP));
    builder.SetMenuController(mCtr);
    builder.Show(GetGameObject());
}
