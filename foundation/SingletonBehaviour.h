#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/BaseBehaviour.h"

// The first object of T that wakes becomes Instance and survives scene loads; copies that wake
// while it lives destroy their own objects. There is no lookup: Instance stays none until the
// first object has woken. A subclass that overrides Awake calls this Awake first.
template <class T>
class SingletonBehaviour : public BaseBehaviour {
public:
    static T* Instance() { return sInstance.Get(); }

    void Awake() override {
        if (sInstance.IsAlive()) {
            engine::Destroy(GetGameObject());
            return;
        }
        sInstance = engine::Ref<T>(static_cast<T&>(*this));
        engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    }

protected:
    // Whether this object is the registered one (false for a copy that is destroying itself).
    bool IsInstance() const { return sInstance.Is(static_cast<const T*>(this)); }

private:
    inline static engine::Ref<T> sInstance;
};
