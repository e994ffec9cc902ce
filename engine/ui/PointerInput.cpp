/*
 * Turns the press, move and release of a single pointer into handler calls. Press finds the object
 * under the point and fixes the targets for down, click and drag; Move starts and continues a
 * drag; Release sends up, then a click if one is still due, then the drag end, and clears the
 * state. That state is shared by all calls, and handlers may change the scene between events, so
 * targets are fetched from their references again as events are sent.
 */
#include "engine/ui/PointerInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

#include <vector>

namespace engine {

namespace {

// Lives from one Press to the matching Release. The targets are references rather than plain
// pointers, and each is checked for null before use.
struct State {
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Ref<GameObject> pressTarget;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
};

State& GetState() {
    static State sState;
    return sState;
}

// A disabled handler does not count, so the search in FindHandler passes on to the parents.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        if (dynamic_cast<Handler*>(&c) != nullptr && c.IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->GetParent()) {
        if (o->IsActiveInHierarchy() && HasHandler<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, PointerEventData& data, const char* what, Call call) {
    if (target == nullptr) {
        return;
    }
    // Collected first: a handler may add or remove components of this object.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < target->ComponentCount(); ++i) {
        Component& c = target->GetComponentAt(i);
        if (dynamic_cast<Handler*>(&c) != nullptr) {
            handlers.emplace_back(c);
        }
    }
    // Each handler is checked again just before its call, because an earlier one may have disabled
    // or destroyed it.
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        Guarded(what, [&] { call(*dynamic_cast<Handler*>(c), data); });
    }
}

// Must run before lastPosition is updated, or the delta would be zero. From (10, 10) to (13, 14)
// it is (3, 4).
PointerEventData MakeData(Vector2 position) {
    State& s = GetState();
    PointerEventData data;
    data.position = position;
    data.pressPosition = s.pressPosition;
    data.delta = position - s.lastPosition;
    data.pointerPress = s.pressTarget.Get();
    data.pointerDrag = s.dragTarget.Get();
    data.dragging = s.dragging;
    return data;
}

// Searches a subtree from the front backwards and returns the first object hit. An inactive object
// hides everything below it.
GameObject* RaycastIn(GameObject& object, const UiNodeFrame& parentFrame, Vector2 point) {
    if (!object.IsActiveSelf()) {
        return nullptr;
    }
    const UiNodeFrame frame = parentFrame.Child(object.Rect());
    // A group that lets the pointer through removes its whole subtree, and a group further down
    // cannot bring it back. A disabled group has no effect.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->IsEnabled() && !group->IsBlocksRaycasts()) {
        return nullptr;
    }
    // Children draw above their parent, later siblings above earlier ones.
    if (!UiTree::IsClipper(object) || frame.Contains(point)) {
        // Under a clipper, children are searched only when the point lies within its frame.
        // Elsewhere a child can be hit even outside its parent's rect.
        const auto& children = object.GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (GameObject* hit = RaycastIn(**it, frame, point)) {
                return hit;
            }
        }
    }
    // The object's own graphics come last, since its children cover them. One enabled raycast
    // target is enough.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.GetComponentAt(i));
        if (graphic != nullptr && graphic->IsEnabled() && graphic->IsRaycastTarget() &&
            frame.Contains(point)) {
            return &object;
        }
    }
    return nullptr;
}

} // namespace

GameObject* PointerInput::Raycast(Vector2 canvasPoint) {
    const std::vector<GameObject*> roots = UiTree::RootsInDrawOrder();
    // The root drawn last lies on top, so it is asked first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (GameObject* hit = RaycastIn(**it, UiNodeFrame::Canvas(), canvasPoint)) {
            return hit;
        }
    }
    return nullptr;
}

void PointerInput::Press(Vector2 canvasPoint) {
    State& s = GetState();
    // A second press without a release first finishes the old one, so its targets still get their
    // up and drag end events.
    if (s.pressed) {
        Release(s.lastPosition);
    }
    s = State{};
    s.pressed = true;
    s.pressPosition = canvasPoint;
    s.lastPosition = canvasPoint;
    GameObject* hit = Raycast(canvasPoint);
    // The three targets are looked up separately from the same hit. For a button inside a
    // draggable list, down and click go to the button and the drag to the list.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // Without a down handler, the click target counts as pressed and can still receive the up
    // event.
    s.pressTarget = Ref<GameObject>(down != nullptr ? down : click);
    s.clickTarget = Ref<GameObject>(click);
    s.dragTarget = Ref<GameObject>(FindHandler<IDragHandler>(hit));
    s.eligibleForClick = true;
    PointerEventData data = MakeData(canvasPoint);
    Send<IPointerDownHandler>(down, data, "pointer down",
                              [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}

void PointerInput::Move(Vector2 canvasPoint) {
    State& s = GetState();
    // Without a press only the position is tracked, and no event is sent.
    if (!s.pressed) {
        s.lastPosition = canvasPoint;
        return;
    }
    if (!s.dragging && s.dragTarget.Get() != nullptr) {
        const Vector2 moved = canvasPoint - s.pressPosition;
        // Squared lengths are compared, which needs no square root. If the threshold were 10, a
        // move of (6, 8) would give 100 >= 100 and start the drag.
        if (moved.x * moved.x + moved.y * moved.y >= DRAG_THRESHOLD * DRAG_THRESHOLD) {
            s.dragging = true;
            // Once a drag has begun the click is lost, even if the pointer returns to where it was
            // pressed.
            s.eligibleForClick = false;
            PointerEventData begin = MakeData(canvasPoint);
            GameObject* dragTarget = s.dragTarget.Get();
            Send<IBeginDragHandler>(dragTarget, begin, "drag begin",
                                    [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
            GameObject* pressed = s.pressTarget.Get();
            // When another object takes the drag, the pressed one gets its up event now. Resetting
            // the target keeps Release from sending a second one. If both are the same object, its
            // up event waits for Release.
            if (pressed != nullptr && pressed != s.dragTarget.Get()) {
                PointerEventData up = MakeData(canvasPoint);
                Send<IPointerUpHandler>(pressed, up, "pointer up",
                                        [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
                s.pressTarget.Reset();
            }
        }
    }
    // The move that starts a drag also comes through here, so the first OnDrag directly follows
    // OnBeginDrag with the same position.
    if (s.dragging) {
        PointerEventData drag = MakeData(canvasPoint);
        Send<IDragHandler>(s.dragTarget.Get(), drag, "drag",
                           [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    }
    s.lastPosition = canvasPoint;
}

void PointerInput::Release(Vector2 canvasPoint) {
    State& s = GetState();
    if (!s.pressed) {
        return;
    }
    // A release at a new position is handled as a move first. A jump beyond the threshold
    // therefore becomes a drag instead of a click, and the events below carry a zero delta.
    if (canvasPoint != s.lastPosition) {
        Move(canvasPoint);
    }
    PointerEventData data = MakeData(canvasPoint);
    GameObject* pressed = s.pressTarget.Get();
    Send<IPointerUpHandler>(pressed, data, "pointer up",
                            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    GameObject* click = s.clickTarget.Get();
    // The click needs the same handler under the pointer at release; moving between two children
    // of one button still counts. The raycast runs after the up event, so an object hidden by that
    // event is not clicked.
    if (s.eligibleForClick && click != nullptr &&
        FindHandler<IPointerClickHandler>(Raycast(canvasPoint)) == click) {
        Send<IPointerClickHandler>(click, data, "pointer click",
                                   [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    // The state is read afresh here, so a handler that called Reset above also cancels the drag
    // end.
    if (s.dragging) {
        Send<IEndDragHandler>(s.dragTarget.Get(), data, "drag end",
                              [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    s = State{};
    s.lastPosition = canvasPoint;
}

bool PointerInput::IsPressed() { return GetState().pressed; }

// Drops a press in progress silently: its targets get no up, click or drag end event.
void PointerInput::Reset() { GetState() = State{}; }

} // namespace engine
