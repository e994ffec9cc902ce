#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class OnePointPanelController;

// The talks and pointing hints with which the tutorial leads the player through the menu.
class TutorialGuide {
public:
    using Action = std::function<void()>;

    // Plays the talk script `name` over `parent`: its first line `delay` seconds later, a line per
    // tap, the next interrupt action at each marker and `finish` after the last line.
    static void Talk(engine::GameObject& parent, std::string_view name, float delay, Action finish,
                     std::vector<Action> interrupts = {});
};

// One pointing hint that its owner moves about. It belongs to the scene of its parent and is gone
// with it; removing a hint that is not shown does nothing.
class TutorialHint {
public:
    // Shows the hint under `parent` with its mark at (x, y) from the parent's centre (the hint
    // template's anchor). Removes the hint shown before, so an owner never leaves two marks on screen.
    void Show(engine::GameObject& parent, float x, float y);
    // The hint's tip on the centre of `target`, worked out from the laid-out screen, so the hint
    // follows the layout wherever the control sits. The hint fills `parent`.
    void PointAt(engine::GameObject& parent, const engine::GameObject& target);
    // The same with (x, y) a point of the screen, in layout units from its bottom-left corner: the
    // menu's hints are placed by the controls they point at, wherever the parent's rect lies (a
    // dialog's backdrop reaches past the screen).
    void ShowAtCanvas(engine::GameObject& parent, float x, float y);
    // The same, except that when (x, y) falls on the caption of a button the tip goes just right
    // of the caption, so the mark points at the word rather than hiding part of it.
    void ShowBesideCaptionAtCanvas(engine::GameObject& parent, float x, float y);
    void Dismiss();
    bool IsShown() const { return mController.IsAlive(); }
    OnePointPanelController* Get() const { return mController.Get(); }

    // Where PointAt puts the tip for `target`, in the coordinates of a hint under `parent`.
    static engine::Vector2 PositionOf(const engine::GameObject& parent, const engine::GameObject& target);
    // Where ShowBesideCaptionAtCanvas puts the tip for the screen point `at`, found among the
    // buttons shown in the scene of `parent`.
    static engine::Vector2 BesideCaption(const engine::GameObject& parent, engine::Vector2 at);
    // The room left between a caption's end and the tip.
    static constexpr float CAPTION_GAP = 8.0f;

private:
    engine::Ref<OnePointPanelController> mController;
};
