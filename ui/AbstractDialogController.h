#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

// Root of every dialog: darkens the screen behind it (the image on the controller's own object,
// faded to 55 % black) and removes the dialog with Dismiss. Builders place a template, call
// SetBase and hand over their settings; subclasses add panels, texts and buttons.
class AbstractDialogController : public BaseBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr float MAX_HIGHLIGHT_ALPHA = 0.55f;

    void Awake() override;

    // Keeps the dialog's root and starts the backdrop fade.
    void SetBase(engine::GameObject& baseObj);
    // The backdrop fade, not started: 0 to 0.55 over 0.5 s, stopped early by Dismiss.
    engine::Task FadeIn();
    // Marks the dialog finished and destroys its root; the engine frees it at the end of the frame,
    // so code after Dismiss in the same handler still finds every object of the dialog.
    virtual void Dismiss();

    bool IsFinish() const { return mIsFinish; }
    engine::GameObject* GetBase() const { return mBase.Get(); }

protected:
    // The button rule every dialog button follows: a press plays `soundName`, calls Dismiss and
    // then runs `clickEvent` (when there is one). A caption of none keeps the template's caption.
    void SetButtonRule(engine::Button& button, const std::optional<std::string>& text, std::string soundName,
                       Action clickEvent);

    engine::Ref<engine::GameObject> mBase;
    engine::Color mFadeColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Image* mFade = nullptr;
    bool mIsFinish = false;
};
