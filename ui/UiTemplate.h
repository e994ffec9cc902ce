#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"

// Places a UI template ("Prefabs/<name>") the way every dialog, toast and pointing hint is
// placed: an instance becomes the parent's last child (drawn above the parent's earlier children,
// earlier dialogs included) and keeps the template's corner offsets, scale and local position.
class UiTemplate {
public:
    static engine::GameObject& Place(std::string_view path, engine::GameObject& parent);
    // Place, made without the components of the classes named (see engine::Instantiate).
    static engine::GameObject& Place(std::string_view path, engine::GameObject& parent,
                                     const std::vector<std::string>& leaveOut);

    // Place, then the root's component of class T (or a subclass); a template without one is a
    // fault of the template and throws GameError.
    template <class T>
    static T& PlaceWith(std::string_view path, engine::GameObject& parent) {
        engine::GameObject& root = Place(path, parent);
        if (T* controller = root.GetComponentOf<T>()) return *controller;
        throw engine::GameError(std::string(path) + ": the template's root has no expected controller");
    }

    // For a template that carries two controllers for one tree (an ordinary dialog and its guided
    // variant): place it without the other one, named in `leaveOut`, and return the root's
    // controller of exactly class T. The one left out is never made, so it never wakes or starts;
    // a derived controller never passes for its base here.
    template <class T>
    static T& PlaceKeeping(std::string_view path, engine::GameObject& parent,
                           const std::vector<std::string>& leaveOut) {
        engine::GameObject& root = Place(path, parent, leaveOut);
        if (T* controller = root.GetComponent<T>()) return *controller;
        throw engine::GameError(std::string(path) +
                                ": the template's root has no controller of the kept class");
    }
};
