#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
struct Scene;
class EngineCore;
template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}
} // namespace detail

// A node of a scene: name, active flag, parent, ordered children, a rect and components.
class GameObject final : public Object {
public:
    // A new object is active; without a parent it becomes the last root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }

    GameObject* GetParent() const { return mParent; }
    // Becomes the parent's last child (nullptr: a root of the scene it is in). Local rect values are
    // kept. Refuses (ArgumentError) to move an object under itself or its own descendant.
    void SetParent(GameObject* parent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const std::vector<GameObject*>& GetChildren() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    GameObject* GetChild(int index) const;
    // First descendant along "A/B/C" (names of children, one level per segment); nullptr if none.
    GameObject* Find(std::string_view path) const;
    // "Root/A/B", for messages.
    std::string GetPath() const;

    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>();
        T& result = *owned;
        AttachComponent(std::move(owned), &detail::MakeComponent<T>);
        return result;
    }

    // Exact class.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents) {
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }

    // Any component that is an I (a base class or an interface).
    template <class I>
    I* GetComponentOf() const {
        for (const auto& c : mComponents) {
            if (I* found = dynamic_cast<I*>(c.get())) return found;
        }
        return nullptr;
    }

    // This object first, then its descendants depth first; matches by dynamic_cast.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* found = GetComponentOf<T>()) return found;
        for (GameObject* child : mChildren) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    int ComponentCount() const { return static_cast<int>(mComponents.size()); }
    Component& GetComponentAt(int index) const { return *mComponents.at(static_cast<std::size_t>(index)); }

    RectTransform& Rect() { return mRect; }
    const RectTransform& Rect() const { return mRect; }

    Ref<GameObject> GetRef() { return Ref<GameObject>(*this); }

private:
    friend class Engine;
    friend class Component;
    friend class detail::EngineCore;

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component, Component::Factory factory);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (const auto& c : mComponents) {
            if (T* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        }
        for (GameObject* child : mChildren)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string mName;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    GameObject* mParent = nullptr;
    detail::Scene* mScene = nullptr; // set on roots only
    std::vector<GameObject*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    RectTransform mRect;
    int mRegistrySlot = -1;
};

// Deferred: marks the object and its subtree (or the component); at the end of the frame every
// OnDestroy of that frame runs while all marked objects still exist, then their memory is freed.
void Destroy(GameObject& object);
void Destroy(Component& component);

// Copies the object, its subtree and every component's bound properties; references that point
// inside the copied subtree are re-pointed to the copy's own objects, others keep their target.
// The copy keeps the original's rect (scale, size delta, offsets). Wakes happen inside this call.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

} // namespace engine
