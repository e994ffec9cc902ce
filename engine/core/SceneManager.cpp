/*
 * Static front for the engine core and the table of scene builders. A scene name resolves to a
 * registered builder first, else to an asset file. LoadScene only records the request, which
 * EngineCore::CompleteSceneLoad carries out later.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameError.h"
#include "engine/platform/Resources.h"

#include <map>

namespace engine {
using detail::Builders;
using detail::ScenePath;

void SceneManager::LoadScene(std::string name) {
    detail::EngineCore& core = detail::Core();
    // Only existence is checked here; a file that then fails to load is logged at completion and
    // the old scene stays.
    if (Builders().find(name) == Builders().end() && !Resources::Exists(ScenePath(name))) {
        throw GameError("scene \"" + name + "\" not found");
    }
    // A second request before completion overwrites the first.
    core.RequestScene(std::move(name));
}

const std::string& SceneManager::GetActiveSceneName() { return detail::Core().mActiveScene->name; }

const std::string& SceneManager::GetPendingSceneName() { return detail::Core().mPendingName; }

void SceneManager::DontDestroyOnLoad(GameObject& object) { detail::Core().DontDestroyOnLoad(object); }

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    Builders()[std::move(name)] = std::move(builder);
}

void SceneManager::UnregisterScene(const std::string& name) { Builders().erase(name); }

void SceneManager::CreateEmptyScene(std::string name) {
    detail::EngineCore& core = detail::Core();
    // CompleteSceneLoad raises mCallDepth around a builder, so a builder calling this gets the
    // error too.
    if (core.mInFrame || core.mCallDepth > 0) {
        throw GameError("CreateEmptyScene is for use between frames");
    }
    core.ReplaceActiveScene(name);
}

std::vector<GameObject*> SceneManager::GetRootObjects() { return detail::Core().RootsInSearchOrder(); }

Component* SceneManager::FindFirst(bool (*isA)(const Component*)) { return detail::Core().FindFirst(isA); }

} // namespace engine
