/*
 * Keeps a row of toggle buttons in step with one selected index. Start connects every button to
 * OnClickButton and collects its toggle; from then on SetSelectIndex redraws all the toggles. A
 * choice made before Start is only stored, and Start shows it.
 */
#include "ui/RadioGroupController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "ui/ToggleButtonController.h"

ENGINE_REGISTER_COMPONENT(RadioGroupController);

void RadioGroupController::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.RefList("mButtonList", mButtonList);
}

void RadioGroupController::Start() {
    mButtonControllerList.clear();
    for (std::size_t i = 0; i < mButtonList.size(); ++i) {
        engine::Button& button = *mButtonList[i];
        const int index = static_cast<int>(i);
        // The listener holds a Ref instead of a plain pointer, so a click that comes after the
        // group is destroyed finds null and does nothing.
        engine::Ref<RadioGroupController> self(*this);
        button.AddClickListener([self, index] {
            if (RadioGroupController* group = self.Get()) group->OnClickButton(index);
        });
        auto* toggle = button.GetGameObject().GetComponent<ToggleButtonController>();
        if (toggle == nullptr) {
            throw engine::GameError("radio group button " + button.GetGameObject().GetName() +
                                    " has no ToggleButtonController");
        }
        toggle->SetState(index == mSelectIndex);
        mButtonControllerList.push_back(toggle);
    }
    // Set last, once the toggle list is complete; until then SetSelectIndex does not touch the
    // toggles.
    mStarted = true;
}

void RadioGroupController::SetSelectIndex(int index) {
    mSelectIndex = index;
    if (mStarted) ShowSelection();
}

void RadioGroupController::ShowSelection() {
    for (std::size_t i = 0; i < mButtonControllerList.size(); ++i)
        mButtonControllerList[i]->SetState(static_cast<int>(i) == mSelectIndex);
}

void RadioGroupController::OnClickButton(int index) {
    if (index == mSelectIndex) return;
    // Selected before the listener is told, so a listener that reads GetSelectIndex sees the new
    // index.
    SetSelectIndex(index);
    if (OnChangedRadioGroupListener* listener = mListener.Get()) listener->OnChangedRadioGroup(index);
}
