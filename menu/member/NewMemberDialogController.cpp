/*
 * Stages the arrival of a recruit in two steps. Start() hides the main panel, plays the encounter
 * sound and effect, and schedules ShowMember(), which reveals the panel, fills it from the data
 * and tells the listener. The OK button then reports the dismissal and closes the dialog.
 * SetData() and SetListener() have to be called before the delay runs out, because ShowMember()
 * reads both just once to fill and announce the panel.
 */
#include "menu/member/NewMemberDialogController.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(NewMemberDialogController);

void NewMemberDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("mainPanel", mMainPanel);
    binder.Ref("icon", mIcon);
    binder.Ref("classIcon", mClassIcon);
    binder.Ref("specs", mSpecs);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("effectAnimator", mEffectAnimator);
}

// Takes ownership, so the data lives as long as the dialog or until it is replaced.
void NewMemberDialogController::SetData(std::unique_ptr<BaseData> data) { mData = std::move(data); }

void NewMemberDialogController::Start() {
    AlertDialogController::Start();
    mMainPanel->SetActive(false);
    AudioManager::PlaySound(Define::SOUND_ENCOUNTING);
    // A template without the animator still works: the effect is skipped and the delay runs as
    // usual.
    if (mEffectAnimator != nullptr) mEffectAnimator->Play(EFFECT_STATE);
    StartTask(OneTimeDelay([this] { ShowMember(); }, SHOW_DELAY));
}

void NewMemberDialogController::ShowMember() {
    mMainPanel->SetActive(true);
    // The handler is attached here and not in Start(), so OK gets its action once the member is on
    // screen.
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_OK),
                      [this] { OnClickPositiveButton(); });
    // Without data the icons and specs keep the template's content, but the panel and OK button
    // still appear, so the dialog can be closed.
    if (mData != nullptr) {
        mIcon->SetSprite(ResourceManager::GetMemberIcon(mData->IconId()));
        mClassIcon->SetSprite(ResourceManager::GetClassIcon(mData->ItemClass()));
        mSpecs->SetLabel(mData->ItemName());
        mSpecs->SetView(std::vector<std::string>{mData->MainSpec(), mData->SubSpec(), mData->Option1(),
                                                 mData->Option2(), mData->Option3(), mData->Option4()});
    }
    // The listener is looked up at the moment of use and skipped if it is null, so the dialog also
    // runs without one.
    if (NewMemberDialogControllerEventListener* listener = mListener.Get()) listener->OnShow();
    AudioManager::PlaySound(Define::SOUND_ANNOUNCE);
}

void NewMemberDialogController::OnClickPositiveButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The listener is told before Dismiss(), while the dialog has not yet been asked to close.
    if (NewMemberDialogControllerEventListener* listener = mListener.Get()) listener->OnDismiss();
    Dismiss();
}
