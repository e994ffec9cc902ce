/*
 * Turns pointer clicks into listener calls, dropping them while the button cannot act, and can
 * swap all listeners for one.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::SetOnlyClickListener(UiEvent<>::Listener listener) {
    mOnClick.RemoveAllListeners();
    mOnClick.AddListener(std::move(listener));
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    mOnClick.Invoke();
}

} // namespace engine
