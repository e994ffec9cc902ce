#pragma once

#include <string>

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
}

// Base of the full-height menu dialogs: a close button (cancel sound, Dismiss, then OnCloseDialog)
// and an optional help button that calls OnClickHelpButton. Subclasses run this Start first.
// Template references: those of AlertDialogController, helpButton (may be absent), negativeButton.
class AbstractBaseManuDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 1256;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    int GetMinHeight() const override { return MIN_HEIGHT; }
    virtual void OnCloseDialog() {}
    virtual void OnClickHelpButton() = 0;

    void SetCloseButton(const std::string& text);
    void OnClickCloseButton();
    void SetCloseButtonInteractable(bool enable);

protected:
    engine::Button* mHelpButton = nullptr;
    engine::Button* mNegativeButton = nullptr;
};
