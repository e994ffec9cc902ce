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

std::vector<GameObject*> UiTree::RootsInDrawOrder() {
    std::vector<GameObject*> roots = SceneManager::GetRootObjects();
    auto order = [](const GameObject* o) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        return canvas != nullptr && canvas->IsEnabled() ? canvas->GetSortingOrder() : 0;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    return roots;
}

bool UiTree::IsClipper(const GameObject& object) {
    if (const ScrollRect* own = object.GetComponent<ScrollRect>(); own != nullptr && &own->GetViewport() == &object) {
        return true;
    }
    const GameObject* parent = object.GetParent();
    if (parent == nullptr) {
        return false;
    }
    const ScrollRect* scroll = parent->GetComponent<ScrollRect>();
    return scroll != nullptr && &scroll->GetViewport() == &object;
}

void UiTree::EnsureWidgetsRegistered() {
    // Naming each class's type information pulls its object file, and with it its registration,
    // out of the static library.
    static const std::type_info* const TYPES[] = {
        &typeid(Animator),  &typeid(Button),     &typeid(Canvas),    &typeid(CanvasGroup),
        &typeid(EventTrigger), &typeid(Image),   &typeid(InputField), &typeid(ScrollRect),
        &typeid(Scrollbar), &typeid(Slider),     &typeid(Text),      &typeid(Toggle),
    };
    (void)TYPES;
}

} // namespace engine
