#pragma once

#include <optional>
#include <string>

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
class Scrollbar;
} // namespace engine

// The game's message box: title, scrolling message, positive and negative buttons. When it starts
// it sizes itself to its message: the whole message shows while it fits below GetMaxHeight, and
// beyond that the dialog stays at GetMaxHeight and the message scrolls.
// Template references: those of AlertDialogController, message (text inside the scroll view's
// content), scrollView (the object with the ScrollRect), scrollbar, positiveButton, negativeButton.
class SimpleDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 300;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    int GetMinHeight() const override { return MIN_HEIGHT; }
    // Changes the text only; the dialog keeps the height it took when it started.
    virtual void SetMessage(const std::string& message);

    // Single: only the positive button, centred. Otherwise both, side by side.
    void SetSingleButton(bool isSingle);
    void SetPositiveButton(const std::optional<std::string>& text, std::string soundName, Action clickEvent);
    void SetNegativeButton(const std::optional<std::string>& text, std::string soundName, Action clickEvent);
    void SetPositiveButtonInteractable(bool enable);
    void SetNegativeButtonInteractable(bool enable);

    engine::Button* GetPositiveButton() const { return mPositiveButton; }
    engine::Button* GetNegativeButton() const { return mNegativeButton; }
    bool HasScrollbar() const;

protected:
    engine::Text* mMessage = nullptr;
    engine::GameObject* mScrollView = nullptr;
    engine::Scrollbar* mScrollbar = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mNegativeButton = nullptr;

private:
    // The scroll content follows the message's height, so a long message scrolls to its end.
    void FitContentToMessage();
};
