#include "ui/UiTemplate.h"

#include "engine/core/Serialization.h"

engine::GameObject& UiTemplate::Place(std::string_view path, engine::GameObject& parent) {
    return Place(path, parent, {});
}

engine::GameObject& UiTemplate::Place(std::string_view path, engine::GameObject& parent,
                                      const std::vector<std::string>& leaveOut) {
    // Instantiate already copies offsets, scale and local position from the template's root.
    engine::GameObject& root = engine::Instantiate(engine::LoadTemplate(path), &parent, leaveOut);
    root.SetAsLastSibling();
    return root;
}
