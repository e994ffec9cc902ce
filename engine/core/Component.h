#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Binder;
class GameObject;
class RectTransform;
namespace detail {
class EngineCore;
}

// Base of everything attached to a GameObject. The engine calls the hooks below; an exception
// thrown from any of them ends that call only and is logged at exception level.
class Component : public Object {
public:
    ~Component() override;

    // Once, when the object is first active in a scene (inside the instantiation that made it).
    virtual void Awake() {}
    // Once, before the first Update, after the creating code has returned; parents before children.
    virtual void Start() {}
    virtual void Update() {}
    // After every Update of the frame, for components whose WantsOverlayDraw() is true when they wake.
    virtual void OnOverlayDraw() {}
    virtual bool WantsOverlayDraw() const { return false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // At the end of the frame of Destroy, while every object destroyed in that frame still exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

    // Declares the serialisable properties and reference fields (loading, cloning, re-pointing).
    // A subclass calls its base class's Bind first.
    virtual void Bind(Binder& binder) {}

    GameObject& GetGameObject() const { return *mObject; }
    RectTransform& Rect() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the task's first step now; later steps run in the frame loop. Tasks end, unrun, when this
    // component is destroyed (at the Destroy call) or its object deactivated; they keep running while
    // it is merely disabled. A destroyed component or an inactive object starts no task.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    template <class T = Component>
    Ref<T> GetRef() {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) throw ArgumentError("component is not a " + detail::DemangledName(typeid(T)));
        return Ref<T>(*self);
    }

    using Factory = std::unique_ptr<Component> (*)();

    // The registered class name, or the C++ name when the class is not registered.
    std::string GetClassName() const;

protected:
    Component();

private:
    friend class Engine;
    friend class GameObject;
    friend class detail::EngineCore;

    GameObject* mObject = nullptr;
    Factory mFactory = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mStartQueued = false;
    bool mDestroyCalled = false;
    bool mEnableNotified = false; // OnEnable ran and OnDisable has not since
    bool mWantsOverlay = false;
    int mUpdateSlot = -1;
    int mOverlaySlot = -1;
    int mTypeSlot = -1;
    std::vector<detail::TaskState*> mTasks;
};

} // namespace engine
