#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A click fires the listeners while the button is active, enabled and interactable.
// Template properties: those of Selectable. Its caption, by the game's convention, is the text on
// its child named "Text".
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return mOnClick; }
    int AddClickListener(UiEvent<>::Listener listener) { return mOnClick.AddListener(std::move(listener)); }
    void RemoveAllClickListeners() { mOnClick.RemoveAllListeners(); }
    // The one action left after removing every other.
    void SetOnlyClickListener(UiEvent<>::Listener listener);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> mOnClick;
};

} // namespace engine
