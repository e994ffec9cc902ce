#pragma once

#include <string>

#include "ui/AbstractDialogController.h"

namespace engine {
class Binder;
class Button;
class Text;
} // namespace engine

// A titled dialog whose panel height is set by code: heights below GetMinHeight are raised to it;
// callers keep to GetMaxHeight themselves (SetHeight has no upper clamp).
// Template references: panel, background (the frame, whose height is the fixed part of the
// dialog's height), title.
class AlertDialogController : public AbstractDialogController {
public:
    static constexpr int MIN_HEIGHT = 300;
    static constexpr int MAX_HEIGHT = 1256;

    void Bind(engine::Binder& binder) override;

    virtual int GetMinHeight() const { return MIN_HEIGHT; }
    virtual int GetMaxHeight() const { return MAX_HEIGHT; }
    virtual void SetHeight(int height);
    virtual void SetTitle(const std::string& title);

    // The frame's height size delta (how much it differs from the panel it is stretched over).
    float GetBackgroundPaddingY() const;
    float GetHeight() const;

protected:
    // Single: the negative button hidden and the positive one centred; otherwise the two side by
    // side (the template anchors both at the centre of their row).
    static void LayoutButtons(engine::Button& positive, engine::Button& negative, bool isSingle);

    engine::GameObject* mPanel = nullptr;
    engine::GameObject* mBackground = nullptr;
    engine::Text* mTitle = nullptr;
};
