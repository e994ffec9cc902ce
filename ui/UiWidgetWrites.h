#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// Writes that touch a widget only when the value changes, as the recycled cells need.
namespace UiWidgetWrites {

inline void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->GetText() != value) text->SetText(value);
}

inline void SetShown(engine::Component* widget, bool shown) {
    if (widget != nullptr && widget->GetGameObject().IsActiveSelf() != shown)
        widget->GetGameObject().SetActive(shown);
}

} // namespace UiWidgetWrites
