#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

// The pointer event system: one pointer (mouse or first touch) in canvas units. Front-ends and
// the test harness feed it presses, moves and releases; it raycasts the UI tree and delivers the
// pointer events described in PointerEvents.h.
//
// A press becomes a drag once the pointer has moved DRAG_THRESHOLD units or more from where it
// went down. At that moment the drag target hears drag-begin first, then the pressed target hears
// the release of that press at once (when they are different objects); the press will click
// nothing. Handlers may destroy objects; every target is held weakly.
class PointerInput {
public:
    // 10 units: a finger's jitter on a tap stays below it, while the lists' "a drag of at most 20
    // units still clicks" rule needs drags of 10 to 20 units to exist.
    static inline constexpr float DRAG_THRESHOLD = 10.0f;

    static void Press(Vector2 canvasPoint);
    static void Move(Vector2 canvasPoint);
    static void Release(Vector2 canvasPoint);
    static bool IsPressed();
    // Drops the press without delivering anything more (window focus lost, tests).
    static void Reset();

    // The topmost raycast target under the point, or nullptr. Blockers (a backdrop image) are
    // ordinary raycast targets: they hide whatever lies beneath them.
    static GameObject* Raycast(Vector2 canvasPoint);
};

} // namespace engine
