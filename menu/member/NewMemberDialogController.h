#pragma once

#include <memory>

#include "foundation/WeakListener.h"
#include "menu/member/NewMemberDialogControllerEventListener.h"
#include "ui/AlertDialogController.h"

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine
class BaseData;
class SubLayoutLabelAndSpec;

// Presents a newly recruited member: the arrival effect plays first, a second later the member's
// icon, class and specs appear with the OK button.
// Template references: those of AlertDialogController, mainPanel, icon, classIcon, specs
// (SubLayoutLabelAndSpec), positiveButton, effectAnimator (an Animator with the state "Start").
class NewMemberDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 520;
    static constexpr float SHOW_DELAY = 1.0f;
    static constexpr const char* EFFECT_STATE = "Start";

    void Bind(engine::Binder& binder) override;
    void Start() override;
    int GetMinHeight() const override { return MIN_HEIGHT; }

    void SetData(std::unique_ptr<BaseData> data);
    // Not owned.
    void SetListener(NewMemberDialogControllerEventListener* listener) { mListener = listener; }

    void OnClickPositiveButton();

private:
    void ShowMember();

    engine::GameObject* mMainPanel = nullptr;
    engine::Image* mIcon = nullptr;
    engine::Image* mClassIcon = nullptr;
    SubLayoutLabelAndSpec* mSpecs = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Animator* mEffectAnimator = nullptr;
    std::unique_ptr<BaseData> mData;
    WeakListener<NewMemberDialogControllerEventListener> mListener;
};
