/*
 * Starts the tutorial's talks and places its pointing hint. The ways to show a hint differ in how
 * they find the tip, and all end in Show, which takes an offset from the parent's centre: PointAt
 * derives it from a target's rectangle, ShowAtCanvas from a screen point, and the caption variant
 * shifts that point first. Rectangles are read at the moment of the call, so the layout must be in
 * place by then.
 */
#include "tutorial/TutorialGuide.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/OnePointPanelBuilder.h"
#include "ui/OnePointPanelController.h"
#include "ui/SerifDataLoader.h"
#include "ui/TutorialPanelBuilder.h"

void TutorialGuide::Talk(engine::GameObject& parent, std::string_view name, float delay, Action finish,
                         std::vector<Action> interrupts) {
    TutorialPanelBuilder().Show(parent, SerifDataLoader::Load(name), delay, std::move(finish),
                                std::move(interrupts));
}

void TutorialHint::Show(engine::GameObject& parent, float x, float y) {
    // The reference is overwritten below, so the old hint has to go first or its owner could no
    // longer reach it.
    Dismiss();
    mController = OnePointPanelBuilder().Show(parent, x, y);
}

void TutorialHint::ShowAtCanvas(engine::GameObject& parent, float x, float y) {
    // The hint's panel covers the parent and anchors its mark at the centre.
    const auto corners = parent.Rect().GetWorldCorners();
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    Show(parent, x - centre.x, y - centre.y);
}

void TutorialHint::ShowBesideCaptionAtCanvas(engine::GameObject& parent, float x, float y) {
    const engine::Vector2 at = BesideCaption(parent, {x, y});
    ShowAtCanvas(parent, at.x, at.y);
}

// Climbs to the topmost parent and looks for the button under the point. With no button, caption,
// laid-out line or width, the point comes back unchanged, so callers need no check of their own.
engine::Vector2 TutorialHint::BesideCaption(const engine::GameObject& parent, engine::Vector2 at) {
    const engine::GameObject* root = &parent;
    while (root->GetParent() != nullptr)
        root = root->GetParent();
    // The last button found is drawn last, on top of any other under the point.
    const engine::Button* hit = nullptr;
    for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        const auto box = button->GetGameObject().Rect().GetWorldCorners();
        if (at.x >= box[0].x && at.x <= box[2].x && at.y >= box[0].y && at.y <= box[2].y) hit = button;
    }
    if (hit == nullptr) return at;
    engine::Text* caption = hit->GetGameObject().GetComponentInChildren<engine::Text>();
    if (caption == nullptr) return at;
    const engine::TextLayoutResult& layout = caption->GetLayout();
    const auto box = caption->GetGameObject().Rect().GetWorldCorners();
    const float width = caption->GetGameObject().Rect().GetWidth();
    if (layout.lines.empty() || width <= 0.0f) return at;
    // Layout units run from the caption box's left edge; the box may be scaled on screen.
    const float scale = (box[2].x - box[0].x) / width;
    for (const engine::TextLine& line : layout.lines) {
        if (line.glyphCount == 0) continue;
        // With the box's left edge at 100, a scale of 2 and a first glyph at 30, the line starts
        // at 160; a width of 50 ends it at 260, and a tip at 200 moves to 268. Just x is compared,
        // so among several lines the first that spans it decides.
        const float left = box[0].x + layout.glyphs[line.firstGlyph].x * scale;
        const float right = left + line.width * scale;
        if (at.x >= left && at.x <= right) return {right + CAPTION_GAP, at.y};
    }
    return at;
}

void TutorialHint::Dismiss() {
    if (OnePointPanelController* hint = mController.Get()) hint->Dismiss();
    mController.Reset();
}

engine::Vector2 TutorialHint::PositionOf(const engine::GameObject& parent, const engine::GameObject& target) {
    // The hint fills its parent and measures from the parent's centre.
    const auto box = target.Rect().GetWorldCorners();
    const engine::Vector2 centre = parent.Rect().WorldToLocal((box[0] + box[2]) * 0.5f);
    const auto local = parent.Rect().GetLocalCorners();
    // Local coordinates start at the parent's pivot, so its centre is subtracted: with corners (0,
    // 0) and (100, 60), a target centred at (70, 30) gives (20, 0).
    return centre - (local[0] + local[2]) * 0.5f;
}

void TutorialHint::PointAt(engine::GameObject& parent, const engine::GameObject& target) {
    const engine::Vector2 at = PositionOf(parent, target);
    Show(parent, at.x, at.y);
}
