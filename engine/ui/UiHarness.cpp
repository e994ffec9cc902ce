/*
 * Finds objects by path or shown text and feeds press, move and release events to PointerInput.
 * Text lookups share one walk over the active objects, bottom root first, so searching its result
 * backwards gives the topmost match. The tap variants all reduce to a point on the canvas, and
 * PointerInput alone decides which object receives it.
 */
#include "engine/ui/UiHarness.h"

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// An inactive object hides its whole subtree, while a disabled text widget is left out alone and
// its children are still visited. A parent's texts come before those of its children.
void CollectTexts(GameObject& object, std::vector<Text*>& out) {
    if (!object.IsActiveSelf()) {
        return;
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (auto* text = dynamic_cast<Text*>(&object.GetComponentAt(i));
            text != nullptr && text->IsEnabled()) {
            out.push_back(text);
        }
    }
    for (GameObject* child : object.GetChildren()) {
        CollectTexts(*child, out);
    }
}

std::vector<Text*> TextsInDrawOrder() {
    std::vector<Text*> texts;
    for (GameObject* root : UiTree::RootsInDrawOrder()) {
        CollectTexts(*root, texts);
    }
    return texts;
}

} // namespace

GameObject* UiHarness::Find(std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash, find gives npos and substr keeps the whole path. "Menu/Panel/Ok" splits
    // into the root "Menu" and "Panel/Ok", which is looked up below it.
    const std::string_view rootName = path.substr(0, slash);
    const auto roots = UiTree::RootsInDrawOrder();
    for (GameObject* root : roots) {
        if (root->GetName() != rootName || root->IsMarkedForDestroy()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // Several roots may share a name, so a root lacking the rest of the path does not end the
        // search.
        if (GameObject* found = root->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

GameObject& UiHarness::Get(std::string_view path) {
    GameObject* found = Find(path);
    if (found == nullptr) {
        throw GameError("no object at " + std::string(path));
    }
    return *found;
}

GameObject* UiHarness::FindByText(std::string_view visibleText) {
    const std::vector<Text*> texts = TextsInDrawOrder();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if ((*it)->GetVisibleText() == visibleText && !(*it)->GetGameObject().IsMarkedForDestroy()) {
            return &(*it)->GetGameObject();
        }
    }
    return nullptr;
}

Vector2 UiHarness::CenterOf(const GameObject& object) {
    // Corners 0 and 2 must be diagonal opposites: their midpoint is the centre even when the rect
    // is rotated.
    const auto corners = object.Rect().GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

void UiHarness::Tap(Vector2 canvasPoint) {
    PointerInput::Press(canvasPoint);
    PointerInput::Release(canvasPoint);
}

void UiHarness::Tap(const GameObject& object) { Tap(CenterOf(object)); }

void UiHarness::TapPath(std::string_view path) { Tap(Get(path)); }

void UiHarness::TapText(std::string_view visibleText) {
    GameObject* found = FindByText(visibleText);
    if (found == nullptr) {
        throw GameError("no text \"" + std::string(visibleText) + "\" is shown");
    }
    Tap(*found);
}

void UiHarness::Drag(Vector2 from, Vector2 to, int steps) {
    PointerInput::Press(from);
    // At least one move is sent, which also keeps the division below from dividing by zero.
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        // Counting starts at 1 because the press already covers `from`. With 4 steps from x 0 to
        // 100 the moves go to 25, 50, 75 and 100, so the pointer has arrived before the release.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        PointerInput::Move(from + (to - from) * t);
    }
    PointerInput::Release(to);
}

std::string UiHarness::ReadText(const GameObject& object) {
    if (const Text* own = object.GetComponent<Text>()) {
        return own->GetVisibleText();
    }
    if (const Text* below = object.GetComponentInChildren<Text>(true)) {
        return below->GetVisibleText();
    }
    return {};
}

std::vector<std::string> UiHarness::VisibleTexts() {
    std::vector<std::string> out;
    for (Text* text : TextsInDrawOrder()) {
        out.push_back(text->GetVisibleText());
    }
    return out;
}

} // namespace engine
