#pragma once

#include <optional>
#include <string_view>

#include "foundation/BaseBehaviour.h"
#include "foundation/Define.h"
#include "foundation/MaintenanceInfo.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The first scene's overlay, kept for the whole process: it keeps the maintenance notice for the
// game clock's first start, decides restricted mode once from the device language and the notice,
// owns the top-level panel the maintenance dialog shows on (above every scene) and, in debug
// builds only, a text that collects the engine log's errors.
// Template references: mPanel (full-screen object), mDebugMark (text widget).
class DebugDisplay : public BaseBehaviour {
public:
    // Debug builds show the log text; tests switch it on to see that build's behaviour.
    inline static bool sDebugOverlay = Define::DEBUG;

    static DebugDisplay* Instance();

    // Keeps `data` for one later GetMaintenanceInfo and decides restricted mode: on when the
    // device language is not Japanese, or when `v` holds Define::AppVersion; never back off.
    static void PostMaintenanceInfo(const MaintenanceInfo& data);
    // The kept notice, handed out once; nothing afterwards.
    static std::optional<MaintenanceInfo> GetMaintenanceInfo();
    static bool IsExclusion();
    // A message dialog with `t` and `m` whose buttons only quit the app (one of them first opens
    // `u` when there is one). Nothing else closes it.
    static void ShowMaintenanceDialog(const MaintenanceInfo& data);
    // Appends a line to the debug text.
    static void ShowMessage(std::string_view text);

    void Awake() override;
    void OnDestroy() override;
    void Bind(engine::Binder& binder) override;

    engine::GameObject* GetPanel() const { return mPanel; }

private:
    static DebugDisplay* Registered();
    void Finish();

    engine::GameObject* mPanel = nullptr;
    engine::Text* mDebugMark = nullptr;
    bool mIsExclusion = false;
    std::optional<MaintenanceInfo> mOneTimeMaintenanceInfo;
    int mLogToken = 0;
};
