/*
 * Holds one process-wide pointer to the registered quit handler and sends quit requests through
 * it. The pointer is read afresh on each request, so a handler must be unregistered before it is
 * destroyed.
 */
#include "foundation/IAppFinishDialogManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/BaseBehaviour.h"

namespace {
IAppFinishDialogManager* sInstance = nullptr;
}

void IAppFinishDialogManager::SetInstance(IAppFinishDialogManager* instance) { sInstance = instance; }

IAppFinishDialogManager* IAppFinishDialogManager::GetInstance() { return sInstance; }

void IAppFinishDialogManager::Finish(BaseBehaviour& component, engine::GameObject& parent) {
    if (sInstance != nullptr) {
        sInstance->AppFinish(component, parent);
        return;
    }
    engine::Debug::LogError("AppFinishDialogManager is not registered; quitting without the notice");
    // Queued on the calling component; Finish itself returns before the app quits.
    component.PostDeley([] { engine::Application::Quit(); }, QUIT_DELAY);
}
