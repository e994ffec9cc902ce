/*
 * Runs an overlay that shows log entries other than plain information, and keeps a maintenance
 * notice until it is collected. Awake records the overlay that won the singleton claim, and most
 * static operations work on that one, doing nothing when there is none. A notice posted before
 * that Awake is therefore dropped. ShowMaintenanceDialog looks the overlay up through Instance
 * instead and builds its dialog on the overlay's panel.
 */
#include "ui/DebugDisplay.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "foundation/IAppFinishDialogManager.h"
#include "foundation/NativeLauncher.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(DebugDisplay);

namespace {

// The overlay that woke first; the static operations use it without searching.
engine::Ref<DebugDisplay> sRegistered;

} // namespace

DebugDisplay* DebugDisplay::Instance() { return SceneSingleton<DebugDisplay>::Find("DebugDisplay", true); }

DebugDisplay* DebugDisplay::Registered() { return sRegistered.Get(); }

void DebugDisplay::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mPanel", mPanel);
    binder.Ref("mDebugMark", mDebugMark);
}

void DebugDisplay::Awake() {
    // An overlay that loses the claim stops here, so it neither replaces the registered one nor
    // subscribes to the log a second time.
    if (!SceneSingleton<DebugDisplay>::Claim(*this, "DebugDisplay", true)) return;
    sRegistered = engine::Ref<DebugDisplay>(*this);
    if (mDebugMark != nullptr) mDebugMark->GetGameObject().SetActive(sDebugOverlay);
    if (!sDebugOverlay) return;
    // The handler captures nothing and finds the overlay through ShowMessage, so it holds no
    // pointer to this object.
    mLogToken = engine::Debug::Subscribe([](const engine::LogEntry& entry) {
        if (entry.kind == engine::LogKind::Info) return;
        ShowMessage(entry.text + "\n" + entry.context);
    });
}

void DebugDisplay::OnDestroy() {
    // A token of 0 means there is no subscription, as when the debug overlay is switched off.
    if (mLogToken != 0) engine::Debug::Unsubscribe(mLogToken);
    mLogToken = 0;
}

void DebugDisplay::PostMaintenanceInfo(const MaintenanceInfo& data) {
    DebugDisplay* self = Registered();
    if (self == nullptr) return;
    self->mOneTimeMaintenanceInfo = data;
    // Any system language but Japanese sets the exclusion at once, without looking at the version
    // list. The notice itself is already stored by then.
    if (engine::Application::SystemLanguage() != engine::Application::LANGUAGE_JAPANESE) {
        self->mIsExclusion = true;
        return;
    }
    if (!data.v || data.v->empty()) return;
    // A list that names the running app version sets the exclusion; an absent, empty or
    // non-matching list leaves the flag as it was.
    if (std::find(data.v->begin(), data.v->end(), Define::AppVersion) != data.v->end())
        self->mIsExclusion = true;
}

std::optional<MaintenanceInfo> DebugDisplay::GetMaintenanceInfo() {
    DebugDisplay* self = Registered();
    if (self == nullptr) return std::nullopt;
    std::optional<MaintenanceInfo> kept = std::move(self->mOneTimeMaintenanceInfo);
    // A moved-from optional still counts as holding a value, so it is cleared by hand. The next
    // call then returns nothing.
    self->mOneTimeMaintenanceInfo.reset();
    return kept;
}

bool DebugDisplay::IsExclusion() {
    DebugDisplay* self = Registered();
    return self != nullptr && self->mIsExclusion;
}

void DebugDisplay::ShowMessage(std::string_view text) {
    DebugDisplay* self = Registered();
    if (self == nullptr || self->mDebugMark == nullptr) return;
    // Appends to the text already shown, so earlier messages stay above the new one.
    self->mDebugMark->SetText(self->mDebugMark->GetText() + "\n" + std::string(text));
}

void DebugDisplay::Finish() {
    if (mPanel != nullptr) IAppFinishDialogManager::Finish(*this, *mPanel);
}

void DebugDisplay::ShowMaintenanceDialog(const MaintenanceInfo& data) {
    DebugDisplay* self = Instance();
    if (self == nullptr || self->mPanel == nullptr) return;
    // The button handlers may run after the overlay is gone. They hold this reference instead of a
    // raw pointer, and then do nothing.
    engine::Ref<DebugDisplay> display(*self);
    auto finish = [display] {
        if (DebugDisplay* d = display.Get()) d->Finish();
    };
    SimpleDialogBuilder builder;
    builder.SetTitle(data.t);
    builder.SetMessage(data.m);
    // Without a link there is one button, which finishes. With a link the positive button opens
    // the page and then finishes as well, so every button of this dialog leads to Finish.
    if (data.u.empty()) {
        builder.SetSingleButton(true);
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_FINISH), finish);
    } else {
        // Copied, because the handler runs on a later press, when the caller's data may no longer
        // exist.
        const std::string url = data.u;
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_SHOW_DETAIL), [url, finish] {
            // Only http and https open, and without a shell; anything else is dropped.
            NativeLauncher::Instance().OpenWebPage(url);
            finish();
        });
        builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_FINISH), finish);
    }
    builder.Show(*self->mPanel);
}
