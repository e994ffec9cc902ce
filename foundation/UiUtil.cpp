/*
 * Sets a button's caption and click action, separately or in one call that runs both steps.
 */
#include "foundation/UiUtil.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UiUtil::SetButton(engine::Button& button, const std::optional<std::string>& text, Action action) {
    SetButton(button, text);
    SetButton(button, std::move(action));
}

void UiUtil::SetButton(engine::Button& button, const std::optional<std::string>& text) {
    // No text leaves the caption alone, whereas a present but empty string replaces it.
    if (!text) return;
    engine::GameObject* caption = button.GetGameObject().Find("Text");
    if (caption == nullptr) return;
    if (auto* label = caption->GetComponent<engine::Text>()) label->SetText(*text);
}

void UiUtil::SetButton(engine::Button& button, Action action) {
    button.RemoveAllClickListeners();
    // An empty action still clears the old listeners, leaving none.
    if (action) button.AddClickListener(std::move(action));
}
