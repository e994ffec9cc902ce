/*
 * Fills dialog builders with texts and shows them under a given parent. The waiting dialog has no
 * button, so its controller goes back to the caller, who passes it to CloseWaiting; the message
 * dialog is left to its own button.
 */
#include "app/onboarding/OnboardingDialogs.h"

#include <utility>

#include "foundation/TextManager.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/NoButtonDialogController.h"
#include "ui/SimpleDialogBuilder.h"

namespace OnboardingDialogs {

engine::Ref<NoButtonDialogController> ShowWaiting(engine::GameObject& parent) {
    NoButtonDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONNECTING));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_PLEASE_WAIT));
    return engine::Ref<NoButtonDialogController>(builder.Show(parent));
}

void CloseWaiting(engine::Ref<NoButtonDialogController>& notice) {
    // A null reference or an already finished dialog skips Dismiss. The reference is cleared in
    // both cases, so calling this twice does nothing more.
    if (NoButtonDialogController* dialog = notice.Get(); dialog != nullptr && !dialog->IsFinish())
        dialog->Dismiss();
    notice = nullptr;
}

void ShowMessage(engine::GameObject& parent, const std::string& title, const std::string& message,
                 const std::string& button, std::function<void()> action) {
    SimpleDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetMessage(message);
    // The callback is a by-value parameter, so it can be moved on without a copy.
    builder.SetPositiveButton(button, std::move(action));
    builder.SetSingleButton(true);
    builder.Show(parent);
}

} // namespace OnboardingDialogs
