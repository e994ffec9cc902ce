#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Scenes are assets loaded by name: "Scenes/<name>" (assets/Scenes/<name>.json), or a scene built
// in code by a registered builder. Only one scene is loaded at a time, plus the scene of the
// objects marked to survive loads.
class SceneManager {
public:
    // Requested now, completed at the end of the current frame (or of the next Step when called
    // between frames): the old scene is torn down, the new one built and woken; its objects start
    // in the following frame. Throws GameError at once when no such scene exists.
    static void LoadScene(std::string name);
    static const std::string& GetActiveSceneName();
    // Name of the scene a load is pending for, or empty.
    static const std::string& GetPendingSceneName();

    // Moves the object's root into the surviving scene; it stays through later loads.
    static void DontDestroyOnLoad(GameObject& object);

    // A scene built by code: the builder runs as the scene's instantiation (its objects wake
    // after it returns). Replaces an earlier builder of the same name. Kept for the process.
    static void RegisterScene(std::string name, std::function<void()> builder);
    static void UnregisterScene(const std::string& name);

    // Between frames only (tests): replaces the active scene with an empty one at once.
    static void CreateEmptyScene(std::string name);

    // First component of class T (or derived from it) on an active object, enabled and not
    // marked for destroy, in tree order: the surviving scene first, then the active scene.
    template <class T>
    static T* FindObjectOfType() {
        Component* found = FindFirst([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return dynamic_cast<T*>(found);
    }

    // Root objects of the loaded scenes in search order.
    static std::vector<GameObject*> GetRootObjects();

private:
    static Component* FindFirst(bool (*isA)(const Component*));
};

} // namespace engine
