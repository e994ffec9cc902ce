/*
 * Carries out the GameObject operations that change or walk the scene tree. Creation, activation,
 * reparenting, component attachment, cloning and destruction go to the engine core through
 * detail::Core(), while sibling order, child lookup and path building work directly on the vectors
 * of children and roots. A sibling index is just a position in the vector SiblingsOf returns, so
 * it shifts when an earlier sibling comes or goes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameError.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : mName(std::move(name)), mRect(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return detail::Core().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    // Setting the same value again ends here, so the hierarchy refresh runs only when the flag
    // really changes.
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    detail::Core().RefreshActive(*this);
}

void GameObject::SetParent(GameObject* parent) { detail::Core().Reparent(*this, parent); }

int GameObject::GetSiblingIndex() const {
    const auto& siblings = detail::EngineCore::SiblingsOf(const_cast<GameObject&>(*this));
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = detail::EngineCore::SiblingsOf(*this);
    int count = static_cast<int>(siblings.size());
    // Out-of-range positions are clamped, not refused: with 4 siblings, 9 becomes 3 and -2 becomes
    // 0.
    index = std::clamp(index, 0, count - 1);
    int current = GetSiblingIndex();
    if (current == index) return;
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A in [A, B, C] to 2 first leaves [B,
    // C], then gives [B, C, A].
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(detail::EngineCore::SiblingsOf(*this).size()) - 1);
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentError("child index " + std::to_string(index) + " out of range on '" + GetPath() + "'");
    }
    return mChildren[static_cast<std::size_t>(index)];
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* current = this;
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty segment, so "A/" matches only if A has a
    // child with an empty name.
    while (current != nullptr && start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const GameObject* next = nullptr;
        for (GameObject* child : current->mChildren) {
            // The first child with the name is taken and there is no backtracking into a later
            // sibling of the same name.
            if (child->mName == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::GetPath() const {
    std::string path = mName;
    for (const GameObject* p = mParent; p != nullptr; p = p->mParent)
        path = p->mName + "/" + path;
    return path;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Factory factory) {
    detail::Core().Attach(*this, std::move(component), factory);
}

void Destroy(GameObject& object) { detail::Core().MarkDestroy(object); }

void Destroy(Component& component) { detail::Core().MarkDestroy(component); }

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return detail::Core().Clone(original, parent);
}

} // namespace engine
