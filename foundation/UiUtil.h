#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
}

class UiUtil {
public:
    using Action = std::function<void()>;

    // SetButton(button, text) then SetButton(button, action).
    static void SetButton(engine::Button& button, const std::optional<std::string>& text, Action action);
    // Sets the caption on the button's child "Text"; nothing without a text.
    static void SetButton(engine::Button& button, const std::optional<std::string>& text);
    // The action becomes the button's only click listener.
    static void SetButton(engine::Button& button, Action action);
};
