#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <vector>

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// A list of pointer-event entries on an object, each an action for one kind of event; entries are
// added by code at run time. No template properties.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Action = std::function<void(PointerEventData&)>;

    void AddEntry(EventTriggerType type, Action action);
    void ClearEntries() { mEntries.clear(); }
    int EntryCount() const { return static_cast<int>(mEntries.size()); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void Fire(EventTriggerType type, PointerEventData& e);

    struct Entry {
        EventTriggerType type;
        Action action;
    };
    std::vector<Entry> mEntries;
};

} // namespace engine
