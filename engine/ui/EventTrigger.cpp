/*
 * Turns the six pointer callbacks into one call of Fire, which runs the entries of the matching
 * type in the order they were added.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Guarded.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::OnPointerDown(PointerEventData& e) { Fire(EventTriggerType::PointerDown, e); }

void EventTrigger::OnPointerUp(PointerEventData& e) { Fire(EventTriggerType::PointerUp, e); }

void EventTrigger::OnPointerClick(PointerEventData& e) { Fire(EventTriggerType::PointerClick, e); }

void EventTrigger::OnBeginDrag(PointerEventData& e) { Fire(EventTriggerType::BeginDrag, e); }

void EventTrigger::OnDrag(PointerEventData& e) { Fire(EventTriggerType::Drag, e); }

void EventTrigger::OnEndDrag(PointerEventData& e) { Fire(EventTriggerType::EndDrag, e); }

void EventTrigger::AddEntry(EventTriggerType type, Action action) {
    mEntries.push_back({type, std::move(action)});
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // An action may add or clear entries of this trigger, which would invalidate the loop and
    // could destroy the function being run. Such changes count from the next event.
    const std::vector<Entry> copy = mEntries;
    for (const Entry& entry : copy) {
        // Calling an empty std::function throws std::bad_function_call, so entries without an
        // action are passed over.
        if (entry.type == type && entry.action) {
            Guarded("event trigger entry", [&] { entry.action(e); });
        }
    }
}

} // namespace engine
