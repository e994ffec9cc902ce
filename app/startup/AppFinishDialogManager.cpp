/*
 * Asks whether to leave the app and carries out the quit. Show picks an image dialog with the
 * self-advert banner when one is available and a plain message dialog otherwise; both lead to
 * AppFinish through the same `finish` action. Install registers a small bridge object, through
 * which code that knows just the foundation's interface reaches the same AppFinish.
 */
#include "app/startup/AppFinishDialogManager.h"

#include "app/ads/SelfAdManager.h"
#include "app/share/TweetManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/IAppFinishDialogManager.h"
#include "foundation/NativeLauncher.h"
#include "foundation/TextManager.h"
#include "ui/ImageDialogBuilder.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

class Bridge : public IAppFinishDialogManager {
public:
    void AppFinish(BaseBehaviour& component, engine::GameObject& parent) override {
        AppFinishDialogManager::AppFinish(component, parent);
    }
};

} // namespace

void AppFinishDialogManager::Install() {
    // SetInstance gets a bare pointer, so the bridge is static: a local object would be gone once
    // Install returns.
    static Bridge bridge;
    IAppFinishDialogManager::SetInstance(&bridge);
}

void AppFinishDialogManager::Show(BaseBehaviour& component, engine::GameObject& parent) {
    using Key = TextManager::KEY;
    // The dialog can stay open for any length of time, so the host and the parent are held as Refs
    // and looked up again at the click. If either has been destroyed, the finish button does not
    // start the quit.
    engine::Ref<BaseBehaviour> host(component);
    engine::Ref<engine::GameObject> parentRef = parent.GetRef();
    auto finish = [host, parentRef] {
        BaseBehaviour* h = host.Get();
        engine::GameObject* p = parentRef.Get();
        if (h != nullptr && p != nullptr) AppFinish(*h, *p);
    };
    // A banner marked ready whose picture is gone by now falls back to the plain question.
    if (SelfAdManager::IsEnable() && !SelfAdManager::GetAdBanner().empty()) {
        ImageDialogBuilder builder;
        builder.SetTitle(TextManager::Get(Key::LABEL_APP_FINISH));
        // The advert's address is read at the click, not when the dialog is built.
        builder.SetImage(SelfAdManager::GetAdBanner(),
                         [] { NativeLauncher::Instance().OpenWebPage(SelfAdManager::GetAdUrl()); });
        builder.SetPositiveButton(TextManager::Get(Key::LABEL_FINISH), finish);
        builder.SetNegativeeButton(TextManager::Get(Key::LABEL_RETURN), nullptr);
        builder.Show(parent);
        return;
    }
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(Key::LABEL_APP_FINISH));
    builder.SetMessage(TextManager::Get(Key::LABEL_APP_FINISH_MESSAGE));
    builder.SetPositiveButton(TextManager::Get(Key::LABEL_FINISH), finish);
    // No action is given: returning to the game needs nothing beyond the dialog's own handling of
    // the button.
    builder.SetNegativeButton(TextManager::Get(Key::LABEL_RETURN), nullptr);
    builder.Show(parent);
}

// The order matters: the folder is removed first, then the notice goes up, and the quit is posted
// last. Quitting directly instead of through PostDeley would leave the notice no time to be seen.
// A failed removal is logged and does not hold up the other two steps.
void AppFinishDialogManager::AppFinish(BaseBehaviour& component, engine::GameObject& parent) {
    using Key = TextManager::KEY;
    try {
        TweetManager::DeleteTmpDirectory();
    } catch (const std::exception& e) {
        // A folder that cannot be removed now is emptied at the next start; the quit goes on.
        engine::Debug::LogException(e, "removing the screenshot folder");
    }
    NoButtonDialogBuilder notice;
    notice.SetTitle(TextManager::Get(Key::LABEL_NOW_PROCESSING));
    notice.SetMessage(TextManager::Get(Key::LABEL_WAUT_A_MINITES));
    notice.Show(parent);
    component.PostDeley([] { engine::Application::Quit(); }, IAppFinishDialogManager::QUIT_DELAY);
}
