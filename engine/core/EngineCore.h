#pragma once

// Engine-internal state and lifecycle machinery; game code uses the public headers instead.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Template;
}

namespace engine::detail {

struct Scene {
    std::string name;
    std::vector<GameObject*> roots;
};

struct TemplateData {
    std::string path;
    std::string file;
    nlohmann::json root;
};

enum class Hook { Awake, Start, Update, OverlayDraw, Enable, Disable, Destroy, Pause, Resume };

class EngineCore {
public:
    EngineCore();
    ~EngineCore();

    // Objects and tree
    GameObject& NewObject(std::string name, GameObject* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component, Component::Factory factory);
    Component& AttachNew(GameObject& object, Component::Factory factory);
    static Component::Factory FactoryOf(const Component& c) { return c.mFactory; }
    void Reparent(GameObject& object, GameObject* parent);
    void RefreshActive(GameObject& object);
    void SetEnabled(Component& component, bool enabled);
    Scene& SceneOf(const GameObject& object) const;
    static std::vector<GameObject*>& SiblingsOf(GameObject& object);

    // Lifecycle
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MarkDestroy(GameObject& object);
    void MarkDestroy(Component& component);
    void Teardown();
    bool CallHook(Component& c, Hook hook);
    std::string DescribeContext(const Component& c, const char* what) const;

    // Building (instantiation, scene load): wakes wait until the outermost build ends.
    void BeginBuild();
    void EndBuild();
    // An unfinished build failed: frees what it made without any hook.
    void Discard(GameObject& root);

    // Tasks
    TaskHandle StartTask(Component& owner, Task task);
    void StopTask(TaskState& state);
    void StopAllTasks(Component& owner);

    // Tears every scene down (all destroy callbacks run) and ends every task.
    void Shutdown();

    // Frame
    void Step(float dt, float unscaledDt);
    void SetPaused(bool paused);

    // Scenes
    void RequestScene(std::string name);
    void CompleteSceneLoad();
    void ReplaceActiveScene(const std::string& name);
    void DontDestroyOnLoad(GameObject& object);
    Component* FindFirst(bool (*isA)(const Component*)) const;
    std::vector<GameObject*> RootsInSearchOrder() const;

    // Templates
    std::shared_ptr<const TemplateData> GetTemplate(const std::string& path);

    GameObject& Clone(const GameObject& original, GameObject* parent);

    Scene* mActiveScene = nullptr;
    Scene* mSurvivorScene = nullptr;
    std::optional<std::string> mPendingScene;
    std::string mPendingName;
    bool mInFrame = false;
    bool mPaused = false;
    int mCallDepth = 0;

private:
    void ActivateObject(GameObject& object);
    void DeactivateObject(GameObject& object);
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    void FreeSubtree(GameObject& object);
    void FreeComponentMemory(Component& component);
    void Unregister(Component& c);
    void Detach(GameObject& object);
    void RunStarts();
    void RunUpdates();
    void RunTasks();
    void RunOverlays();
    void CompactLists();
    void ResumeTask(TaskState& state);
    void TreeKey(const Component& c, std::vector<int>& key) const;
    // Pre-order over active objects of the loaded scenes in search order; visit returns false to stop.
    void ForEachActiveInTreeOrder(const std::function<bool(GameObject&)>& visit) const;
    int SceneOrder(const Scene* scene) const;
    void MarkSubtree(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<std::unique_ptr<Scene>> mScenes;
    std::vector<Component*> mStartQueue;
    std::vector<Component*> mStartBatch;
    std::vector<Component*> mUpdateList;
    std::vector<Component*> mOverlayList;
    bool mListsDirty = false;
    std::unordered_map<std::type_index, std::vector<Component*>> mByType;
    std::vector<std::shared_ptr<TaskState>> mTasks;
    std::vector<GameObject*> mDestroyObjects;
    std::vector<Component*> mDestroyComponents;
    int mBuildDepth = 0;
    std::vector<GameObject*> mBuildTouched;
    std::unordered_map<std::string, std::shared_ptr<const TemplateData>> mTemplates;
};

EngineCore& Core();

// Reads and parses "Prefabs/X" / "Scenes/X"; throws AssetLoadError when missing or malformed.
std::shared_ptr<const TemplateData> LoadAssetJson(const std::string& path);
// Builds a scene file's objects as roots of the active scene (inside a build); on failure nothing
// of it is left and the error propagates.
void BuildScene(const TemplateData& data);

// Scenes built by code, by name (SceneManager::RegisterScene); others load from their file.
std::map<std::string, std::function<void()>, std::less<>>& Builders();
// "Scenes/<name>", the asset path of a scene file.
std::string ScenePath(const std::string& name);

} // namespace engine::detail
