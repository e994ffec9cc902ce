#pragma once

namespace engine {
class GameObject;
}
class BaseBehaviour;

// Quitting the app with its notice, as the start-up services implement it: remove the temporary
// screenshot folder, show a "now processing" notice under `parent`, and quit 0.1 seconds later
// through `component`'s delayed action. Returns at once and reports no failure.
class IAppFinishDialogManager {
public:
    virtual ~IAppFinishDialogManager() = default;
    virtual void AppFinish(BaseBehaviour& component, engine::GameObject& parent) = 0;

    // The start-up services register their implementation; nullptr unregisters. Not owned.
    static void SetInstance(IAppFinishDialogManager* instance);
    static IAppFinishDialogManager* GetInstance();

    // Through the registered implementation. Without one the app still quits, after the same
    // 0.1 seconds, so that a quit button never does nothing; the missing wiring is logged.
    static void Finish(BaseBehaviour& component, engine::GameObject& parent);

    static constexpr float QUIT_DELAY = 0.1f;
};
