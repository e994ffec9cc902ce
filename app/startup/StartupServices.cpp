/*
 * Serves the start-up scenes through static functions around three file-level variables: the kept
 * notice, the restricted mode and whether that mode has been decided. PostMaintenanceInfo fills
 * them and gives the game clock a notice source; through it the clock can take the notice and have
 * the maintenance dialog shown. The dialog lives on its own persistent panel, so it does not
 * depend on the current scene.
 */
#include "app/startup/StartupServices.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/Define.h"
#include "foundation/IAppFinishDialogManager.h"
#include "foundation/Log.h"
#include "foundation/NativeLauncher.h"
#include "foundation/TextManager.h"
#include "model/clock/ClockNoticeSource.h"
#include "model/clock/TimeManager.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

// Empty before the first post and again once the notice is taken.
std::optional<MaintenanceInfo> sKeptInfo;
bool sIsExclusion = false;
// Kept apart from sIsExclusion because "not restricted" is a decision too and must not be made
// again.
bool sIsDecided = false;

// Above every scene and its fades: the notice must stay readable whatever is on screen.
constexpr int PANEL_SORTING_ORDER = 1000;

// The game clock's first start takes the notice the first scene fetched instead of asking again.
class KeptNoticeSource : public ServerClockNoticeSource {
public:
    std::optional<MaintenanceInfo> TakeKeptNotice() override {
        return StartupServices::TakeMaintenanceInfo();
    }
    void ShowMaintenanceDialog(const MaintenanceInfo& data) override {
        StartupServices::ShowMaintenanceDialog(data);
    }
};

// Static, because TimeManager receives its address and may use it long after the post has
// returned.
KeptNoticeSource& NoticeSource() {
    static KeptNoticeSource source;
    return source;
}

// The panel the maintenance dialog lives on, kept across scene loads, with the component that runs
// the delayed quit.
engine::GameObject& MaintenancePanel() {
    static engine::Ref<engine::GameObject> panel;
    // If the panel has been destroyed the reference is empty, and a new panel is built below.
    if (engine::GameObject* alive = panel.Get()) return *alive;
    engine::GameObject& object = engine::GameObject::Create("MaintenancePanel");
    // Anchors at 0 and 1 with no extra size stretch the panel over its whole parent area.
    object.Rect().SetAnchorMin({0, 0});
    object.Rect().SetAnchorMax({1, 1});
    object.Rect().SetSizeDelta({0, 0});
    object.AddComponent<engine::Canvas>().SetSortingOrder(PANEL_SORTING_ORDER);
    // ShowMaintenanceDialog dereferences this component without a check, so the panel must carry
    // one.
    object.AddComponent<BaseBehaviour>();
    engine::SceneManager::DontDestroyOnLoad(object);
    panel = object.GetRef();
    return object;
}

} // namespace

void StartupServices::LoadLevel(const std::string& scene, float seconds) {
    Log::I("LoadLevel " + scene);
    static_cast<void>(seconds);
    engine::SceneManager::LoadScene(scene);
}

void StartupServices::LoadThroughLoading(const std::string& nextScene, std::function<void()> action,
                                         float seconds) {
    action();
    LoadLevel(nextScene, seconds);
}

void StartupServices::PostMaintenanceInfo(const MaintenanceInfo& info) {
    // A later post replaces the notice but leaves the mode alone: if the first one did not list
    // this version, a second one that does changes nothing in IsExclusion.
    sKeptInfo = info;
    TimeManager::SetNoticeSource(&NoticeSource());
    if (sIsDecided) return;
    sIsDecided = true;
    // The language decides first; the version list is looked at only on a Japanese device, and a
    // missing list leaves the mode off.
    if (engine::Application::SystemLanguage() != engine::Application::LANGUAGE_JAPANESE) {
        sIsExclusion = true;
    } else if (info.v) {
        sIsExclusion = std::find(info.v->begin(), info.v->end(), Define::AppVersion) != info.v->end();
    }
}

std::optional<MaintenanceInfo> StartupServices::TakeMaintenanceInfo() {
    std::optional<MaintenanceInfo> kept = std::move(sKeptInfo);
    // A moved-from optional still counts as holding a value; this reset is what makes a second
    // take come back empty.
    sKeptInfo.reset();
    return kept;
}

bool StartupServices::IsExclusion() { return sIsExclusion; }

void StartupServices::ShowMaintenanceDialog(const MaintenanceInfo& info) {
    engine::GameObject& panel = MaintenancePanel();
    auto* host = panel.GetComponent<BaseBehaviour>();
    engine::Ref<engine::GameObject> panelRef = panel.GetRef();
    // Holds references instead of pointers, so a press after the panel or its component is gone
    // does nothing.
    auto quit = [host = engine::Ref<BaseBehaviour>(*host), panelRef] {
        if (BaseBehaviour* h = host.Get()) {
            if (engine::GameObject* p = panelRef.Get()) IAppFinishDialogManager::Finish(*h, *p);
        }
    };
    SimpleDialogBuilder builder;
    builder.SetTitle(info.t);
    builder.SetMessage(info.m);
    if (info.u.empty()) {
        builder.SetSingleButton(true);
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_FINISH), quit);
    } else {
        // Copied for the button's lambda, which runs after this call has returned and `info` may
        // no longer exist.
        const std::string url = info.u;
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_SHOW_DETAIL), [url, quit] {
            NativeLauncher::Instance().OpenWebPage(url);
            quit();
        });
        builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_FINISH), quit);
    }
    builder.Show(panel);
}

void StartupServices::Reset() {
    sKeptInfo.reset();
    sIsExclusion = false;
    sIsDecided = false;
}
