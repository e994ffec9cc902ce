/*
 * Forwards a component's enabling and task calls to the engine core, which does the work, and
 * answers questions about its object and class name.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

RectTransform& Component::Rect() const { return mObject->Rect(); }

void Component::SetEnabled(bool enabled) { detail::Core().SetEnabled(*this, enabled); }

// The null check covers a component not yet attached to an object; Rect has no such check and
// needs an attached one.
bool Component::IsActiveAndEnabled() const {
    return mEnabled && mObject != nullptr && mObject->IsActiveInHierarchy();
}

TaskHandle Component::StartTask(Task task) { return detail::Core().StartTask(*this, std::move(task)); }

void Component::StopTask(TaskHandle handle) { handle.Stop(); }

void Component::StopAllTasks() { detail::Core().StopAllTasks(*this); }

std::string Component::GetClassName() const {
    // On a polymorphic object typeid gives the most derived class, so a subclass reports its own
    // name.
    if (const std::string* name = ComponentRegistry::NameOf(typeid(*this))) return *name;
    return detail::DemangledName(typeid(*this));
}

} // namespace engine
