#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"

// Places a UI template ("Prefabs/<name>") the way every dialog, toast and pointing hint is
// placed: an instance becomes the parent's last child (drawn above the parent's earlier children,
// earlier dialogs included) and keeps the template's corner offsets, scale and local position.
class UiTemplate {
public:
    static engine::GameObject& Place(std::string_view path, engine::GameObject& parent);

    // Place, then the root's component of class T (or a subclass); a template without one is a
    // fault of the template and throws GameError.
    template <class T>
    static T& PlaceWith(std::string_view path, engine::GameObject& parent) {
        engine::GameObject& root = Place(path, parent);
        if (T* controller = root.GetComponentOf<T>()) return *controller;
        throw engine::GameError(std::string(path) + ": the template's root has no expected controller");
    }
};
