#pragma once

#include <vector>

namespace engine {

class GameObject;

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
