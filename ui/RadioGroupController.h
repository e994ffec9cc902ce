#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "foundation/ListenerHandle.h"

namespace engine {
class Binder;
class Button;
} // namespace engine
class ToggleButtonController;

class OnChangedRadioGroupListener {
public:
    virtual ~OnChangedRadioGroupListener() = default;
    virtual void OnChangedRadioGroup(int index) = 0;
};

// Buttons that behave as a radio group: exactly one is selected, shown by its toggle face.
// Template references: mButtonList (buttons, each with a ToggleButtonController).
class RadioGroupController : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetListener(ListenerHandle<OnChangedRadioGroupListener> listener) {
        mListener = std::move(listener);
    }
    int GetSelectIndex() const { return mSelectIndex; }
    // Stores the choice and, once the group has started, shows it; tells no listener.
    void SetSelectIndex(int index);
    // A click on button `index`: nothing for the selected one; otherwise select it, then tell the
    // listener.
    void OnClickButton(int index);

private:
    void ShowSelection();

    std::vector<engine::Button*> mButtonList;
    std::vector<ToggleButtonController*> mButtonControllerList;
    ListenerHandle<OnChangedRadioGroupListener> mListener;
    int mSelectIndex = 0;
    bool mStarted = false;
};
