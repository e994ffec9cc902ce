/*
 * Adds two link buttons to the plain message dialog. Start labels them and decides once from the
 * link list which are visible, and a click opens the link with the same index, so SetUrls must
 * come before Start.
 */
#include "app/onboarding/UserTermsDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/NativeLauncher.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"

ENGINE_REGISTER_COMPONENT(UserTermsDialogController);

void UserTermsDialogController::Bind(engine::Binder& binder) {
    SimpleDialogController::Bind(binder);
    binder.Ref("button1", mButton1);
    binder.Ref("button2", mButton2);
}

void UserTermsDialogController::Start() {
    SimpleDialogController::Start();
    UiUtil::SetButton(*mButton1, TextManager::Get(TextManager::KEY::LABEL_OPEN_USER_TERMS),
                      [this] { OnClickButton(0); });
    UiUtil::SetButton(*mButton2, TextManager::Get(TextManager::KEY::LABEL_OPEN_PRIVACY_POLICY),
                      [this] { OnClickButton(1); });
    // Position 0 belongs to the first button and 1 to the second. With a single link in the list,
    // only the first button stays visible.
    mButton1->GetGameObject().SetActive(HasLink(0));
    mButton2->GetGameObject().SetActive(HasLink(1));
}

// The index is tested before the element is read, so a short or empty list gives false, as does an
// empty link.
bool UserTermsDialogController::HasLink(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < mUrls.size() && !mUrls[index].empty();
}

void UserTermsDialogController::OnClickButton(int index) {
    if (!HasLink(index)) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    NativeLauncher::Instance().OpenWebPage(mUrls[static_cast<std::size_t>(index)]);
}
