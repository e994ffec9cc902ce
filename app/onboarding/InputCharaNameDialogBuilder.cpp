/*
 * Places the name dialog's template under the parent and passes the collected settings to its
 * controller, which it returns so that the caller can still attach a listener.
 */
#include "app/onboarding/InputCharaNameDialogBuilder.h"

#include "app/onboarding/InputCharaNameDialogController.h"
#include "foundation/Define.h"
#include "ui/UiTemplate.h"

InputCharaNameDialogController& InputCharaNameDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<InputCharaNameDialogController>("Prefabs/InputCharaNameDialog", parent);
    // The controller shows its confirmation under this base and does nothing on OK without one.
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMessage(mMessage);
    controller.SetListener(mListener);
    controller.SetContentType(mType);
    controller.SetSingleButton(false);
    controller.SetPositiveButton(mPositiveButtonText, Define::SOUND_BUTTON);
    controller.SetNegativeButton(mNegativeButtonText, Define::SOUND_BUTTON);
    return controller;
}
