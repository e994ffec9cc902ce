#pragma once

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

// The found-by-type singleton: the first scene holds one object of T, later scenes may bring
// copies, and the live one is found by searching the loaded scenes. A class uses it as
//   static T* Instance() { return SceneSingleton<T>::Find("T", switchOff); }
//   void Awake() override { if (!SceneSingleton<T>::Claim(*this, "T", switchOff)) return; ... }
// switchOff disables the found component right after the search (it then stays dormant until
// its owner turns it on, as a fader that draws nothing until a fade runs).
template <class T>
class SceneSingleton {
public:
    // The stored instance, or, when none is stored (or it is gone), the first active one in the
    // loaded scenes. Finding none writes "<className>is nothing" to the error log.
    static T* Find(std::string_view className, bool switchOff) {
        if (T* stored = sInstance.Get()) return stored;
        T* found = engine::SceneManager::FindObjectOfType<T>();
        if (found == nullptr) {
            engine::Debug::LogError(std::string(className) + "is nothing");
            sInstance.Reset();
            return nullptr;
        }
        sInstance = engine::Ref<T>(*found);
        if (switchOff) found->SetEnabled(false);
        return found;
    }

    // For the waking component: true when it is the instance, which is then kept across scene
    // loads; false when it is a copy, whose object is then destroyed.
    static bool Claim(T& waking, std::string_view className, bool switchOff) {
        if (Find(className, switchOff) != &waking) {
            engine::Destroy(waking.GetGameObject());
            return false;
        }
        engine::SceneManager::DontDestroyOnLoad(waking.GetGameObject());
        return true;
    }

    // Forget the stored instance (test fixtures between engines).
    static void Reset() { sInstance.Reset(); }

private:
    inline static engine::Ref<T> sInstance;
};
