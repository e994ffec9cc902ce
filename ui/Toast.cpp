/*
 * Shows a short text that rises while fading in, stays, then sinks while fading out and is
 * destroyed. Show places and styles the prefab, then starts Animate as a task on the given
 * behaviour, which moves the toast one step per frame.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/BaseBehaviour.h"
#include "ui/ToastController.h"
#include "ui/UiTemplate.h"

void Toast::Show(BaseBehaviour& behaviour, const Info& info) {
    Show(behaviour, behaviour.GetGameObject(), info);
}

void Toast::Show(BaseBehaviour& behaviour, engine::GameObject& parent, const Info& info) {
    auto& controller = UiTemplate::PlaceWith<ToastController>("Prefabs/Toast", parent);
    engine::Text& text = controller.GetText();
    text.SetText(info.text);
    text.SetColor(info.color);
    text.SetFontSize(info.size);
    behaviour.StartTask(Animate(controller.GetGameObject().GetRef()));
}

// Taken by value, so the coroutine keeps its own Ref across suspensions.
engine::Task Toast::Animate(engine::Ref<engine::GameObject> toast) {
    // The toast may go with its parent at any frame; the animation then simply ends.
    auto place = [&toast](float y, float alpha) {
        engine::GameObject* object = toast.Get();
        if (object == nullptr) return false;
        engine::Vector2 position = object->Rect().GetAnchoredPosition();
        object->Rect().SetAnchoredPosition({position.x, y});
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
        return true;
    };
    if (toast.Get() == nullptr) co_return;
    toast->SetActive(true);
    for (int phase = 0; phase < 2; ++phase) {
        // Read anew in each phase: the second starts where the first ended, RISE higher, and so
        // brings the toast back to its starting height.
        const float base = toast->Rect().GetAnchoredPosition().y;
        const float direction = phase == 0 ? 1.0f : -1.0f;
        float t = 0.0f;
        while (true) {
            // The clamp makes the last step land exactly on the end: if a long frame takes t to
            // 1.5 * DURATION, l is still 1.
            const float l = std::clamp(t / DURATION, 0.0f, 1.0f);
            if (!place(base + direction * RISE * l, phase == 0 ? l : 1.0f - l)) co_return;
            if (l >= 1.0f) break;
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
        }
        if (phase == 0) co_await engine::WaitSeconds(STAY);
        // The toast may have gone during the wait, and both the next phase and the final Destroy
        // dereference it.
        if (toast.Get() == nullptr) co_return;
    }
    engine::Destroy(*toast);
}
