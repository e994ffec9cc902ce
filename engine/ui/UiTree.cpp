/*
 * Resolves UI rects from the canvas downwards, sorts the roots and tells which objects clip. A
 * walk starts with UiNodeFrame::Canvas and calls Child on each parent's frame, so a frame already
 * carries the transforms of all its ancestors. Contains then needs only that one frame to test a
 * point.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

UiNodeFrame UiNodeFrame::Canvas() { return {Affine2{}, {CANVAS_WIDTH, CANVAS_HEIGHT}, {0.0f, 0.0f}}; }

UiNodeFrame UiNodeFrame::Child(const RectTransform& r) const {
    const Vector2 anchorMin = r.GetAnchorMin();
    const Vector2 anchorMax = r.GetAnchorMax();
    const Vector2 pivot = r.GetPivot();
    UiNodeFrame child;
    // The anchors claim a share of the parent and the size delta is added to it. Anchors 0 to 1 in
    // a 200 by 100 parent with a delta of (-20, -10) give 180 by 90.
    child.size = Vector2::Scale(anchorMax - anchorMin, size) + r.GetSizeDelta();
    // This is where the pivot lands in the parent's space. In that example, with both pivots at
    // 0.5, the parent's rectMin is (-100, -50) and the anchor point adds (100, 50), giving (0, 0)
    // plus the anchored position.
    const Vector2 position =
        rectMin + Vector2::Scale(Vector2::Lerp(anchorMin, anchorMax, pivot), size) + r.GetAnchoredPosition();
    // The order matters: a point is scaled, then rotated, both about the pivot, and moved last.
    Affine2 local = Affine2::Translation(position);
    if (r.GetRotation() != 0.0f) {
        local = local * Affine2::RotationDegrees(r.GetRotation());
    }
    const Vector3 scale = r.GetLocalScale();
    if (scale.x != 1.0f || scale.y != 1.0f) {
        local = local * Affine2::Scaling(scale.XY());
    }
    child.localToWorld = localToWorld * local;
    // Local space has its origin at the pivot, so a 180 by 90 rect with pivot 0.5 starts at (-90,
    // -45).
    child.rectMin = -Vector2::Scale(pivot, child.size);
    return child;
}

bool UiNodeFrame::Contains(Vector2 world) const {
    // Testing in local space lets a plain range check work for rotated and scaled rects. The edges
    // count as inside.
    const Vector2 local = localToWorld.Inverse().Apply(world);
    const Vector2 max = rectMin + size;
    return local.x >= rectMin.x && local.x <= max.x && local.y >= rectMin.y && local.y <= max.y;
}

std::vector<GameObject*> UiTree::RootsInDrawOrder() {
    std::vector<GameObject*> roots = SceneManager::GetRootObjects();
    auto order = [](const GameObject* o) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        return canvas != nullptr && canvas->IsEnabled() ? canvas->GetSortingOrder() : 0;
    };
    // The sort must be stable: roots with equal order keep the sequence SceneManager gave, and a
    // root with no enabled Canvas counts as 0.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    return roots;
}

bool UiTree::IsClipper(const GameObject& object) {
    if (const ScrollRect* own = object.GetComponent<ScrollRect>();
        own != nullptr && &own->GetViewport() == &object) {
        return true;
    }
    const GameObject* parent = object.GetParent();
    if (parent == nullptr) {
        return false;
    }
    // Only the direct parent is asked, so a viewport nested deeper below its scroll view is not
    // reported.
    const ScrollRect* scroll = parent->GetComponent<ScrollRect>();
    return scroll != nullptr && &scroll->GetViewport() == &object;
}

void UiTree::EnsureWidgetsRegistered() {
    // Naming each class's type information pulls its object file, and with it its registration,
    // out of the static library.
    static const std::type_info* const TYPES[] = {
        &typeid(Animator),     &typeid(Button), &typeid(Canvas),     &typeid(CanvasGroup),
        &typeid(EventTrigger), &typeid(Image),  &typeid(InputField), &typeid(ScrollRect),
        &typeid(Scrollbar),    &typeid(Slider), &typeid(Text),       &typeid(Toggle),
    };
    (void)TYPES;
}

} // namespace engine
