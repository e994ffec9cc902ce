/*
 * Keeps the object tree and drives component lifecycles frame by frame. Objects are owned by one
 * registry, components by their objects; the type buckets and the start, update and overlay lists
 * hold raw pointers that Unregister must clear before memory goes. Activation runs Awake and
 * OnEnable at once and queues Start for the next RunStarts, which also enters the component in the
 * update list. Destroying only marks and queues; Teardown later runs the callbacks and then frees.
 * Between BeginBuild and the outermost EndBuild, activation is collected in mBuildTouched instead
 * of running.
 */
#include "engine/core/EngineCore.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine::detail {
namespace {

// Above this many candidates an ordered walk of the whole tree (linear) beats computing a tree
// position per candidate (which scans sibling lists).
constexpr std::size_t MAX_KEYED_CANDIDATES = 16;

// Starts that create objects which start at once could chain forever; a frame gives up after this
// many rounds and leaves the rest for the next frame.
constexpr int MAX_START_ROUNDS = 64;

const char* HookName(Hook hook) {
    switch (hook) {
    case Hook::Awake:
        return "Awake";
    case Hook::Start:
        return "Start";
    case Hook::Update:
        return "Update";
    case Hook::OverlayDraw:
        return "OnOverlayDraw";
    case Hook::Enable:
        return "OnEnable";
    case Hook::Disable:
        return "OnDisable";
    case Hook::Destroy:
        return "OnDestroy";
    case Hook::Pause:
        return "OnApplicationPause";
    // Pause and Resume share a name because both call OnApplicationPause, with true and false.
    case Hook::Resume:
        return "OnApplicationPause";
    }
    return "?";
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}

} // namespace

EngineCore& Core() { return Engine::Get().Core(); }

// The active scene exists from construction on, so NewObject and RootsInSearchOrder can use
// mActiveScene without a null check.
EngineCore::EngineCore() {
    mScenes.push_back(std::make_unique<Scene>());
    mActiveScene = mScenes.back().get();
}

EngineCore::~EngineCore() = default;

// Registers the object and links it as the last child of parent, or as the last root of the active
// scene when parent is null. No hook runs here, since the object has no components yet.
GameObject& EngineCore::NewObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    // The slot is the object's index in mObjects, which lets FreeSubtree remove it without a
    // search.
    object.mRegistrySlot = static_cast<int>(mObjects.size());
    mObjects.push_back(std::move(owned));
    if (parent != nullptr) {
        object.mParent = parent;
        parent->mChildren.push_back(&object);
        object.mActiveInHierarchy = parent->mActiveInHierarchy;
        if (parent->mMarkedForDestroy) {
            // Its destroy callbacks must still run in the teardown that frees the parent.
            MarkSubtree(object);
            mDestroyObjects.push_back(&object);
        }
    } else {
        // Only roots carry a scene pointer; SceneOf climbs to the root to find the scene of a
        // child.
        object.mScene = mActiveScene;
        mActiveScene->roots.push_back(&object);
    }
    if (mBuildDepth > 0) mBuildTouched.push_back(&object);
    return object;
}

// Takes ownership of the component. Outside a build, on an active object, Awake and OnEnable run
// before this returns.
void EngineCore::Attach(GameObject& object, std::unique_ptr<Component> component,
                        Component::Factory factory) {
    Component& c = *component;
    c.mObject = &object;
    c.mFactory = factory;
    // The component is not queued by itself, because the teardown of its object already covers it.
    if (object.mMarkedForDestroy) c.mMarkedForDestroy = true;
    object.mComponents.push_back(std::move(component));
    // The key is the exact dynamic type, so a bucket never mixes classes. FindFirst relies on this
    // when it tests just the first entry of each bucket.
    auto& bucket = mByType[std::type_index(typeid(c))];
    c.mTypeSlot = static_cast<int>(bucket.size());
    bucket.push_back(&c);
    if (mBuildDepth > 0) {
        mBuildTouched.push_back(&object);
    } else if (object.mActiveInHierarchy) {
        ActivateComponent(c);
    }
}

std::vector<GameObject*>& EngineCore::SiblingsOf(GameObject& object) {
    if (object.mParent != nullptr) return object.mParent->mChildren;
    return object.mScene->roots;
}

Scene& EngineCore::SceneOf(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->mParent != nullptr)
        root = root->mParent;
    return *root->mScene;
}

// Leaves the object with neither parent nor scene. SiblingsOf and SceneOf cannot be used on it
// until the caller links it again, so the caller must do that or free it.
void EngineCore::Detach(GameObject& object) {
    EraseValue(SiblingsOf(object), &object);
    object.mParent = nullptr;
    object.mScene = nullptr;
}

// Moves the object to the end of the new parent's children, or of its scene's roots when parent is
// null, then settles destroy marks and active state for the new place.
void EngineCore::Reparent(GameObject& object, GameObject* parent) {
    if (parent == object.mParent && (parent != nullptr || object.mScene != nullptr)) return;
    // Walks up from the new parent; meeting the object on the way would mean a cycle, which the
    // climbing and descending loops here would never leave. Nothing has been changed yet when this
    // throws.
    for (GameObject* p = parent; p != nullptr; p = p->mParent) {
        if (p == &object) {
            throw ArgumentError("cannot move '" + object.GetPath() + "' under itself or its own child");
        }
    }
    // Must be read before Detach, which clears the links SceneOf follows. An object that becomes a
    // root stays in the scene it was in.
    Scene& scene = SceneOf(object);
    Detach(object);
    if (parent != nullptr) {
        object.mParent = parent;
        parent->mChildren.push_back(&object);
    } else {
        object.mScene = &scene;
        scene.roots.push_back(&object);
    }
    if (parent != nullptr && parent->mMarkedForDestroy && !object.mMarkedForDestroy) {
        MarkSubtree(object);
        mDestroyObjects.push_back(&object);
    } else if (object.mMarkedForDestroy && (parent == nullptr || !parent->mMarkedForDestroy)) {
        // Marked as part of a subtree and moved out of it: it now goes down as a root of its own.
        mDestroyObjects.push_back(&object);
    }
    RefreshActive(object);
}

// Recomputes the effective active state and carries a change down the subtree. All flags are set
// before the first hook runs, so a hook sees the new state on the whole subtree.
void EngineCore::RefreshActive(GameObject& object) {
    bool parentActive = object.mParent == nullptr || object.mParent->mActiveInHierarchy;
    bool now = object.mActiveSelf && parentActive;
    if (now == object.mActiveInHierarchy) return;

    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->mActiveInHierarchy = now;
        changed.push_back(o);
        // Pushed in reverse so that the first child is popped first. A child switched off itself
        // was inactive before and stays so, and its subtree is skipped with it.
        for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it) {
            if ((*it)->mActiveSelf) stack.push_back(*it);
        }
    }
    if (mBuildDepth > 0) {
        mBuildTouched.insert(mBuildTouched.end(), changed.begin(), changed.end());
        return;
    }
    for (GameObject* o : changed) {
        if (now) {
            ActivateObject(*o);
        } else {
            DeactivateObject(*o);
        }
    }
}

void EngineCore::ActivateObject(GameObject& object) {
    // Goes by index because Awake or OnEnable may attach components and reallocate the vector. The
    // active flag is read again each time, since a hook may also switch the object off.
    for (std::size_t i = 0; i < object.mComponents.size(); ++i) {
        if (!object.mActiveInHierarchy) return;
        ActivateComponent(*object.mComponents[i]);
    }
}

void EngineCore::DeactivateObject(GameObject& object) {
    // An earlier hook of the same change may have switched the object on again; then nothing is to
    // be undone.
    if (object.mActiveInHierarchy) return;
    for (std::size_t i = 0; i < object.mComponents.size(); ++i) {
        Component& c = *object.mComponents[i];
        DeactivateComponent(c);
        // Deactivating an object ends its components' tasks, whereas disabling a single component
        // through SetEnabled leaves them alone.
        StopAllTasks(c);
    }
}

// Wakes a component the first time and reports it enabled if it is. Repeated calls are harmless,
// because mAwoken and mEnableNotified let each step through just once, so EndBuild may list an
// object twice.
void EngineCore::ActivateComponent(Component& c) {
    if (c.mDestroyCalled) return;
    if (!c.mAwoken) {
        // Set before any component code runs, so a nested activation from inside Awake does not
        // call Awake again. A disabled component on an active object is still awoken.
        c.mAwoken = true;
        bool wants = false;
        try {
            // Asked once per component, before Awake. If it throws, the answer counts as no and
            // the component never enters the overlay list.
            wants = c.WantsOverlayDraw();
        } catch (const std::exception& e) {
            Debug::LogException(e, DescribeContext(c, "WantsOverlayDraw"));
        } catch (...) {
            Debug::LogExceptionText("unknown exception", DescribeContext(c, "WantsOverlayDraw"));
        }
        if (wants) {
            c.mWantsOverlay = true;
            c.mOverlaySlot = static_cast<int>(mOverlayList.size());
            mOverlayList.push_back(&c);
        }
        CallHook(c, Hook::Awake);
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    // Otherwise OnEnable would be reported for a component that is already off.
    if (c.mEnabled && !c.mEnableNotified && !c.mDestroyCalled && c.mObject->mActiveInHierarchy) {
        c.mEnableNotified = true;
        if (!c.mStarted && !c.mStartQueued) {
            c.mStartQueued = true;
            mStartQueue.push_back(&c);
        }
        CallHook(c, Hook::Enable);
    }
}

void EngineCore::DeactivateComponent(Component& c) {
    // OnDisable runs only to match an earlier OnEnable, so a component that was never reported
    // enabled gets neither.
    if (!c.mEnableNotified) return;
    c.mEnableNotified = false;
    CallHook(c, Hook::Disable);
}

void EngineCore::SetEnabled(Component& c, bool enabled) {
    if (c.mEnabled == enabled) return;
    c.mEnabled = enabled;
    // A component that has not awoken just records the flag; ActivateComponent reads it when the
    // object first becomes active.
    if (mBuildDepth > 0 || !c.mAwoken) {
        if (mBuildDepth > 0) mBuildTouched.push_back(c.mObject);
        return;
    }
    if (enabled) {
        if (c.mObject->mActiveInHierarchy) ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

std::string EngineCore::DescribeContext(const Component& c, const char* what) const {
    return c.GetClassName() + "." + what + " on '" + c.mObject->GetPath() + "'";
}

// Runs one hook and keeps its exceptions from reaching the frame loop: they are logged with class,
// hook and object path, and false is returned. Callers set their state flags beforehand, so a
// Start that throws still counts as done and the component goes on to get updates.
bool EngineCore::CallHook(Component& c, Hook hook) {
    ++mCallDepth;
    bool ok = true;
    try {
        switch (hook) {
        case Hook::Awake:
            c.Awake();
            break;
        case Hook::Start:
            c.Start();
            break;
        case Hook::Update:
            c.Update();
            break;
        case Hook::OverlayDraw:
            c.OnOverlayDraw();
            break;
        case Hook::Enable:
            c.OnEnable();
            break;
        case Hook::Disable:
            c.OnDisable();
            break;
        case Hook::Destroy:
            c.OnDestroy();
            break;
        case Hook::Pause:
            c.OnApplicationPause(true);
            break;
        case Hook::Resume:
            c.OnApplicationPause(false);
            break;
        }
    } catch (const std::exception& e) {
        ok = false;
        Debug::LogException(e, DescribeContext(c, HookName(hook)));
    } catch (...) {
        ok = false;
        Debug::LogExceptionText("unknown exception", DescribeContext(c, HookName(hook)));
    }
    --mCallDepth;
    return ok;
}

// Flags the object, its components and everything below, and ends their tasks. Nothing is unlinked
// or queued here; the caller queues the top object.
void EngineCore::MarkSubtree(GameObject& object) {
    object.mMarkedForDestroy = true;
    // Tasks end at the Destroy call itself: a wait that would end later in this frame never resumes.
    for (auto& c : object.mComponents) {
        c->mMarkedForDestroy = true;
        StopAllTasks(*c);
    }
    for (GameObject* child : object.mChildren)
        MarkSubtree(*child);
}

void EngineCore::MarkDestroy(GameObject& object) {
    // A marked object is already covered by its own entry or by that of an ancestor. Destroying a
    // child first and its parent later queues both, which Teardown sorts out.
    if (object.mMarkedForDestroy) return;
    MarkSubtree(object);
    mDestroyObjects.push_back(&object);
}

// The component stays attached to its object for now; its OnDisable and OnDestroy wait for
// Teardown.
void EngineCore::MarkDestroy(Component& component) {
    if (component.mMarkedForDestroy) return;
    component.mMarkedForDestroy = true;
    StopAllTasks(component);
    mDestroyComponents.push_back(&component);
}

void EngineCore::RunDestroyHooks(Component& c) {
    if (c.mDestroyCalled) return;
    // Set first, so that ActivateComponent refuses the component from here on and a second queue
    // entry for the same subtree does not repeat the callbacks.
    c.mDestroyCalled = true;
    StopAllTasks(c);
    // A component that never had Awake gets no OnDestroy either. For the others OnDisable comes
    // before OnDestroy.
    if (!c.mAwoken) return;
    DeactivateComponent(c);
    CallHook(c, Hook::Destroy);
}

void EngineCore::RunDestroyHooks(GameObject& object) {
    // Components of the object go first, then its children. Both loops use indexes because a
    // callback may add components or children, which are then reached as well.
    for (std::size_t i = 0; i < object.mComponents.size(); ++i)
        RunDestroyHooks(*object.mComponents[i]);
    for (std::size_t i = 0; i < object.mChildren.size(); ++i)
        RunDestroyHooks(*object.mChildren[i]);
}

void EngineCore::Teardown() {
    if (mDestroyObjects.empty() && mDestroyComponents.empty()) return;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // Phase one: every destroy callback, while all marked objects still exist. Callbacks may
    // destroy more; those join this teardown.
    while (!mDestroyObjects.empty() || !mDestroyComponents.empty()) {
        std::vector<GameObject*> roundObjects;
        std::vector<Component*> roundComponents;
        // Swapping leaves the member lists empty, so callbacks can queue more destroys without
        // disturbing the loops over this round.
        roundObjects.swap(mDestroyObjects);
        roundComponents.swap(mDestroyComponents);
        for (GameObject* o : roundObjects) {
            objects.push_back(o);
            RunDestroyHooks(*o);
        }
        for (Component* c : roundComponents) {
            components.push_back(c);
            RunDestroyHooks(*c);
        }
    }
    // Phase two: free memory. A component goes with its object when that is destroyed too.
    for (Component* c : components) {
        // Components go before objects because this line reads the owning object, which must still
        // exist. Those on a marked object are left to FreeSubtree, so none is freed twice.
        if (!c->mObject->mMarkedForDestroy) FreeComponentMemory(*c);
    }
    std::vector<GameObject*> roots;
    std::unordered_set<GameObject*> seen;
    for (GameObject* o : objects) {
        if (!o->mMarkedForDestroy) continue;
        // Only the topmost marked object is freed directly, since FreeSubtree takes everything
        // below it. With parent P and child C both queued, C is skipped here and goes with P.
        if (o->mParent != nullptr && o->mParent->mMarkedForDestroy) continue;
        // Reparent can queue an object a second time, and a repeated root would be freed twice.
        if (seen.insert(o).second) roots.push_back(o);
    }
    for (GameObject* root : roots) {
        // FreeSubtree does not touch the list that holds the root, so the link from the parent or
        // scene has to go first.
        Detach(*root);
        FreeSubtree(*root);
    }
}

// Removes every raw pointer the core's lists hold to the component. It must run while the
// component is still whole, because typeid would no longer give the concrete type during
// destruction.
void EngineCore::Unregister(Component& c) {
    StopAllTasks(c);
    c.GetLife()->alive = false;
    auto& bucket = mByType[std::type_index(typeid(c))];
    if (c.mTypeSlot >= 0 && c.mTypeSlot < static_cast<int>(bucket.size())) {
        Component* last = bucket.back();
        // The last entry fills the gap, so buckets have no fixed order. Removing A from [A, B, C]
        // leaves [C, B], with C now at slot 0.
        bucket[static_cast<std::size_t>(c.mTypeSlot)] = last;
        last->mTypeSlot = c.mTypeSlot;
        bucket.pop_back();
    }
    if (c.mUpdateSlot >= 0) {
        // The entry is nulled, not erased, so that the other slots stay valid and a loop over the
        // list can go on. CompactLists closes the gaps later.
        mUpdateList[static_cast<std::size_t>(c.mUpdateSlot)] = nullptr;
        mListsDirty = true;
    }
    if (c.mOverlaySlot >= 0) {
        mOverlayList[static_cast<std::size_t>(c.mOverlaySlot)] = nullptr;
        mListsDirty = true;
    }
    if (c.mStartQueued) {
        // The start lists keep no slot per component, so both are searched; nulled entries are
        // skipped by RunStarts.
        std::replace(mStartQueue.begin(), mStartQueue.end(), &c, static_cast<Component*>(nullptr));
        std::replace(mStartBatch.begin(), mStartBatch.end(), &c, static_cast<Component*>(nullptr));
    }
}

void EngineCore::FreeComponentMemory(Component& c) {
    Unregister(c);
    GameObject& object = *c.mObject;
    auto it = std::find_if(object.mComponents.begin(), object.mComponents.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it == object.mComponents.end()) return;
    // Ownership is moved out before the erase, so the destructor runs when the object's component
    // list is already consistent.
    std::unique_ptr<Component> doomed = std::move(*it);
    object.mComponents.erase(it);
    doomed.reset();
}

// Frees children before their parent and runs no hooks; Teardown has called them earlier, and
// Discard wants none.
void EngineCore::FreeSubtree(GameObject& object) {
    for (GameObject* child : object.mChildren)
        FreeSubtree(*child);
    object.mChildren.clear();
    for (auto& c : object.mComponents)
        Unregister(*c);
    object.GetLife()->alive = false;
    // Read only after the children are freed, because each removal may move another object, even
    // this one, into a different slot.
    std::size_t slot = static_cast<std::size_t>(object.mRegistrySlot);
    std::unique_ptr<GameObject> doomed = std::move(mObjects[slot]);
    // The last object fills the gap: with five objects, freeing slot 1 moves the one from slot 4
    // there. If the freed slot is itself the last, it is already empty and must not be
    // dereferenced.
    if (slot + 1 != mObjects.size()) {
        mObjects[slot] = std::move(mObjects.back());
        mObjects[slot]->mRegistrySlot = static_cast<int>(slot);
    }
    mObjects.pop_back();
    doomed.reset();
}

void EngineCore::BeginBuild() { ++mBuildDepth; }

void EngineCore::EndBuild() {
    // Inner builds only lower the count; the outermost one activates everything collected, in the
    // order it was touched.
    if (--mBuildDepth > 0) return;
    std::vector<GameObject*> touched;
    touched.swap(mBuildTouched);
    for (GameObject* o : touched) {
        if (o->mActiveInHierarchy) {
            ActivateObject(*o);
        } else {
            DeactivateObject(*o);
        }
    }
}

void EngineCore::Discard(GameObject& root) {
    std::unordered_set<GameObject*> doomed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        doomed.insert(o);
        for (GameObject* child : o->mChildren)
            stack.push_back(child);
    }
    // EndBuild would otherwise walk pointers to objects freed below.
    std::erase_if(mBuildTouched, [&](GameObject* o) { return doomed.count(o) != 0; });
    Detach(root);
    FreeSubtree(root);
}

// Builds a sortable position: scene order, then sibling indexes from the root down, then the
// component index. The third component of the second child of the first root in the active scene
// is collected as 2, 1, 0, 1 and reversed to {1, 0, 1, 2}.
void EngineCore::TreeKey(const Component& c, std::vector<int>& key) const {
    key.clear();
    const GameObject& object = *c.mObject;
    for (std::size_t i = 0; i < object.mComponents.size(); ++i) {
        if (object.mComponents[i].get() == &c) {
            key.push_back(static_cast<int>(i));
            break;
        }
    }
    const GameObject* o = &object;
    while (true) {
        const std::vector<GameObject*>& siblings =
            o->mParent != nullptr ? o->mParent->mChildren : o->mScene->roots;
        auto it = std::find(siblings.begin(), siblings.end(), o);
        key.push_back(static_cast<int>(it - siblings.begin()));
        if (o->mParent == nullptr) break;
        o = o->mParent;
    }
    key.push_back(SceneOrder(o->mScene));
    std::reverse(key.begin(), key.end());
}

// Survivors sort first, in line with RootsInSearchOrder.
int EngineCore::SceneOrder(const Scene* scene) const { return scene == mSurvivorScene ? 0 : 1; }

void EngineCore::RunStarts() {
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    for (int round = 0; round < MAX_START_ROUNDS && !mStartQueue.empty(); ++round) {
        // The batch is empty at this point, so the swap also empties the queue. Components
        // activated by a Start hook collect there for the next round.
        mStartBatch.swap(mStartQueue);
        if (mStartBatch.size() > MAX_KEYED_CANDIDATES) {
            // Only components of active objects can start, so a walk of the active tree finds
            // every one that matters, already in order; the others wait for their activation.
            std::vector<Component*> ordered;
            ForEachActiveInTreeOrder([&](GameObject& o) {
                for (auto& c : o.mComponents) {
                    if (c->mStartQueued) ordered.push_back(c.get());
                }
                return true;
            });
            // The flag is cleared on the whole batch, including components the walk did not reach,
            // so that a later activation can queue them again.
            for (Component* c : mStartBatch) {
                if (c != nullptr) c->mStartQueued = false;
            }
            mStartBatch.swap(ordered);
        } else {
            keyed.clear();
            for (Component* c : mStartBatch) {
                if (c == nullptr) continue;
                keyed.emplace_back(std::vector<int>{}, c);
                TreeKey(*c, keyed.back().first);
            }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            mStartBatch.clear();
            for (auto& entry : keyed)
                mStartBatch.push_back(entry.second);
        }
        for (std::size_t i = 0; i < mStartBatch.size(); ++i) {
            Component* c = mStartBatch[i];
            if (c == nullptr) continue;
            c->mStartQueued = false;
            // A component disabled or destroyed since it was queued is dropped. As its queued flag
            // is off, enabling it again puts it back in the queue.
            if (c->mStarted || c->mMarkedForDestroy || !c->IsActiveAndEnabled()) continue;
            c->mStarted = true;
            // Entering the update list here makes components update in the order in which they
            // started.
            c->mUpdateSlot = static_cast<int>(mUpdateList.size());
            mUpdateList.push_back(c);
            CallHook(*c, Hook::Start);
        }
        mStartBatch.clear();
    }
}

void EngineCore::RunUpdates() {
    // The length is fixed up front, so entries added during the loop wait for the next frame.
    // Entries freed meanwhile turn into null and do not shift the others.
    const std::size_t count = mUpdateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = mUpdateList[i];
        // mEnableNotified is "enabled on an active object", kept on the component itself so the
        // loop touches no other memory.
        if (c == nullptr || !c->mEnableNotified) continue;
        CallHook(*c, Hook::Update);
    }
}

void EngineCore::RunOverlays() {
    const std::size_t count = mOverlayList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = mOverlayList[i];
        // Overlay entries are added before Awake, so a component activated after this frame's
        // RunStarts is already listed; it must not draw before its Start.
        if (c == nullptr || !c->mStarted || !c->mEnableNotified) continue;
        CallHook(*c, Hook::OverlayDraw);
    }
}

void EngineCore::CompactLists() {
    if (!mListsDirty) return;
    mListsDirty = false;
    // Erasing keeps the relative order, and with it the update order, but shifts positions, so
    // every slot is written anew.
    std::erase(mUpdateList, nullptr);
    for (std::size_t i = 0; i < mUpdateList.size(); ++i)
        mUpdateList[i]->mUpdateSlot = static_cast<int>(i);
    std::erase(mOverlayList, nullptr);
    for (std::size_t i = 0; i < mOverlayList.size(); ++i)
        mOverlayList[i]->mOverlaySlot = static_cast<int>(i);
}

// Runs one frame. Starts come before updates, so a component gets its first Update in the frame it
// starts. Teardown follows the overlays, so objects destroyed during the frame exist until then,
// and the lists are compacted last, when no loop is using them.
void EngineCore::Step(float dt, float unscaledDt) {
    if (mInFrame) throw GameError("Engine::Step called inside a frame");
    // Zero is a valid duration; the isfinite tests reject NaN, which the comparison with zero
    // would let through.
    if (!std::isfinite(dt) || dt < 0.0f || !std::isfinite(unscaledDt) || unscaledDt < 0.0f) {
        throw ArgumentError("frame durations must be finite and >= 0");
    }
    mInFrame = true;
    Time::BeginFrame(dt, unscaledDt);
    Guarded("frame pump", [] { Engine::RunFramePumps(); });
    RunStarts();
    RunUpdates();
    RunTasks();
    RunOverlays();
    Teardown();
    CompleteSceneLoad();
    CompactLists();
    mInFrame = false;
}

void EngineCore::SetPaused(bool paused) {
    mPaused = paused;
    // Targets are gathered before any callback runs, because a callback may change the tree being
    // walked. Disabled components are told too, as long as they have awoken and their object is
    // active.
    std::vector<Component*> targets;
    for (GameObject* root : RootsInSearchOrder()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->mActiveInHierarchy) continue;
            for (auto& c : o->mComponents) {
                if (c->mAwoken && !c->mDestroyCalled) targets.push_back(c.get());
            }
            for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it)
                stack.push_back(*it);
        }
    }
    for (Component* c : targets) {
        // Checked again because an earlier callback may have deactivated the object.
        if (c->mDestroyCalled || !c->mObject->mActiveInHierarchy) continue;
        CallHook(*c, paused ? Hook::Pause : Hook::Resume);
    }
}

// Returns a copy, so callers may change the scenes' root lists while they go through it.
std::vector<GameObject*> EngineCore::RootsInSearchOrder() const {
    std::vector<GameObject*> roots;
    if (mSurvivorScene != nullptr) roots = mSurvivorScene->roots;
    roots.insert(roots.end(), mActiveScene->roots.begin(), mActiveScene->roots.end());
    return roots;
}

// Collects enabled, unmarked components on active objects from the matching type buckets. A result
// of none or one needs no ordering; up to 16 are compared by TreeKey, and from 17 on the tree is
// walked until the first match.
Component* EngineCore::FindFirst(bool (*isA)(const Component*)) const {
    auto eligible = [](const Component* c) {
        return c->mEnabled && !c->mMarkedForDestroy && c->mObject->mActiveInHierarchy;
    };
    std::vector<Component*> candidates;
    for (const auto& [type, bucket] : mByType) {
        if (bucket.empty() || !isA(bucket.front())) continue;
        for (Component* c : bucket) {
            if (eligible(c)) candidates.push_back(c);
        }
    }
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
    if (candidates.size() > MAX_KEYED_CANDIDATES) {
        Component* found = nullptr;
        ForEachActiveInTreeOrder([&](GameObject& o) {
            for (auto& c : o.mComponents) {
                if (isA(c.get()) && eligible(c.get())) {
                    found = c.get();
                    return false;
                }
            }
            return true;
        });
        return found;
    }
    Component* best = nullptr;
    std::vector<int> bestKey;
    std::vector<int> key;
    for (Component* c : candidates) {
        TreeKey(*c, key);
        if (best == nullptr || key < bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

void EngineCore::ForEachActiveInTreeOrder(const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (GameObject* root : RootsInSearchOrder()) {
        stack.push_back(root);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // An inactive object hides its whole subtree, so its children are not even pushed.
            if (!o->mActiveInHierarchy) continue;
            if (!visit(*o)) return;
            for (auto it = o->mChildren.rbegin(); it != o->mChildren.rend(); ++it)
                stack.push_back(*it);
        }
    }
}

// Moves the whole root that contains the object, not just the object, since only roots belong to a
// scene directly. ReplaceActiveScene marks only roots of the active scene, so these are left in
// place.
void EngineCore::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->mParent != nullptr)
        root = root->mParent;
    if (mSurvivorScene == nullptr) {
        mScenes.push_back(std::make_unique<Scene>());
        mSurvivorScene = mScenes.back().get();
        mSurvivorScene->name = "DontDestroyOnLoad";
    }
    if (root->mScene == mSurvivorScene) return;
    EraseValue(root->mScene->roots, root);
    root->mScene = mSurvivorScene;
    mSurvivorScene->roots.push_back(root);
}

// Empties the active scene and renames it; the Scene itself is reused, so pointers to it stay
// valid. Teardown also handles whatever else was queued for destruction.
void EngineCore::ReplaceActiveScene(const std::string& name) {
    for (GameObject* root : mActiveScene->roots)
        MarkDestroy(*root);
    Teardown();
    // Objects created by destroy callbacks of the old scene go down with it as well.
    for (int round = 0; round < MAX_START_ROUNDS && !mActiveScene->roots.empty(); ++round) {
        for (GameObject* root : std::vector<GameObject*>(mActiveScene->roots))
            MarkDestroy(*root);
        Teardown();
    }
    mActiveScene->name = name;
}

void EngineCore::Shutdown() {
    // Destroy callbacks may create new objects, so the sweep repeats until no roots are left or
    // the round limit is reached.
    for (int round = 0; round < MAX_START_ROUNDS; ++round) {
        std::vector<GameObject*> roots = RootsInSearchOrder();
        if (roots.empty()) break;
        for (GameObject* root : roots)
            MarkDestroy(*root);
        Teardown();
    }
    for (auto& state : mTasks)
        StopTask(*state);
    mTasks.clear();
    mTemplates.clear();
}

// Loads each asset once and then serves the cached copy until Shutdown clears the map. Holders
// share ownership, so their data outlives that. A load that throws caches nothing.
std::shared_ptr<const TemplateData> EngineCore::GetTemplate(const std::string& path) {
    auto it = mTemplates.find(path);
    if (it != mTemplates.end()) return it->second;
    std::shared_ptr<const TemplateData> data = LoadAssetJson(path);
    mTemplates.emplace(path, data);
    return data;
}

} // namespace engine::detail
