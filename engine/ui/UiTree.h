#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

// An object's rect resolved during a walk down the tree: the same anchored-rect arithmetic as
// RectTransform, done once per object instead of once per object and ancestor.
struct UiNodeFrame {
    Affine2 localToWorld;
    Vector2 size;
    Vector2 rectMin;

    // The canvas, parent of every root.
    static UiNodeFrame Canvas();
    UiNodeFrame Child(const RectTransform& rect) const;
    bool Contains(Vector2 world) const;
};

// What the renderer and the pointer raycast agree on: which roots draw in which order and which
// objects clip their children.
class UiTree {
public:
    // Loaded scenes' roots, bottom first (see Canvas for the order).
    static std::vector<GameObject*> RootsInDrawOrder();
    // A scroll view's viewport (or a scroll view without one) clips what is below it.
    static bool IsClipper(const GameObject& object);
    // Makes sure every widget class is linked into the program and registered by name, even when
    // only templates use it.
    static void EnsureWidgetsRegistered();
};

} // namespace engine
