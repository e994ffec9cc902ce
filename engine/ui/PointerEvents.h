#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are in canvas units (origin lower-left, y up).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous pointer event.
    Vector2 delta;
    // The object that received the press, and the one receiving the drag (nullptr when none).
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
};

// Components implement these to receive pointer events on their object. An event goes to the
// topmost raycast target under the pointer and from there up the parents to the first object with
// a component that handles it; every such component on that object hears it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
