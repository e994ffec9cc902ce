/*
 * Turns the picture into a button that opens a message, and shows a help text from the help
 * button. Both messages are placed on this dialog's base, but only the picture's tap is guarded:
 * mIsTouch is set when its message opens and cleared by the OK handler.
 */
#include "menu/detail/PictureGirlDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(PictureGirlDialogController);

void PictureGirlDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("image", mImage);
}

void PictureGirlDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    // The button is looked up on the image's own object. A template without one stops here with
    // the dialog's path in the error, rather than at a null dereference below.
    engine::Button* tap = mImage->GetGameObject().GetComponent<engine::Button>();
    if (tap == nullptr)
        throw engine::GameError(GetGameObject().GetPath() + ": the picture has no button to tap");
    UiUtil::SetButton(*tap, [this] { OnTouchImage(); });
}

void PictureGirlDialogController::OnTouchImage() {
    // A further tap while the flag is set returns before the sound, so it neither clicks nor
    // stacks a second message.
    if (mIsTouch) return;
    mIsTouch = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TOUCH_TITLE);
    builder.SetMessage(TOUCH_MESSAGE);
    // This handler is the one place that clears the flag; without it the picture would react to
    // its first tap only.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), [this] { mIsTouch = false; });
    builder.SetSingleButton(true);
    builder.Show(*GetBase());
}

void PictureGirlDialogController::OnClickHelpButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_HELP_SPECIAL_QUEST_2));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_HELP_SPECIAL_QUEST_2));
    // No handler is needed here, since the help message sets no flag that has to be reset.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(*GetBase());
}
