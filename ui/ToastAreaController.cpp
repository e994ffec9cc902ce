/*
 * Turns queued messages into a column of lines that animate side by side. The loop begun in Start
 * takes one message at a time, clones the template line and gives the clone its own LineStep task.
 * Those tasks share mHeights: 0 marks a free slot, another value is the height taken by the line
 * there. A line holds its slot from the moment it finds one until it has faded out or is found
 * destroyed.
 */
#include "ui/ToastAreaController.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/Log.h"
#include "foundation/AudioManager.h"

ENGINE_REGISTER_COMPONENT(ToastAreaController);

void ToastAreaController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("toastBase", mToastBase);
}

void ToastAreaController::Start() {
    // A loop that already runs is kept, so two loops never drain one queue.
    if (!mToastLoop.IsRunning()) mToastLoop = StartTask(ShowToastLoop());
}

void ToastAreaController::OnDestroy() {
    // ShowToastLoop has no end of its own, so it is stopped here.
    mToastLoop.Stop();
    mToastLoop = {};
}

void ToastAreaController::ShowToast(std::string text, std::string soundName, int addLineCnt) {
    mReserveList.push_back({std::move(text), std::move(soundName), addLineCnt});
}

engine::Task ToastAreaController::ShowToastLoop() {
    while (true) {
        if (!mReserveList.empty()) {
            ToastInfo info = std::move(mReserveList.front());
            mReserveList.pop_front();
            _ShowToast(info);
            // With the default duration this is 0.2 * 2 * 0.18 = 0.072 s, which spaces out lines
            // queued together.
            co_await engine::WaitSeconds(mToastDuration * 2.0f * 0.18f);
        }
        co_await engine::NextFrame();
    }
}

void ToastAreaController::_ShowToast(const ToastInfo& info) {
    engine::GameObject& line = engine::Instantiate(*mToastBase, mToastBase->GetParent());
    if (engine::GameObject* text = line.Find("Text")) {
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(info.text);
    }
    line.SetActive(true);
    StartTask(LineStep(line.GetRef(), info));
}

engine::Task ToastAreaController::LineStep(engine::Ref<engine::GameObject> line, ToastInfo info) {
    AudioManager::PlaySound(info.soundName);
    // With addLineCnt = 2 the line takes 58 + 2 * 36 = 130 units and holds for 1 + 2 * 0.4 = 1.8
    // s.
    const float height = LINE_HEIGHT + EXTRA_LINE_HEIGHT * static_cast<float>(info.addLineCnt);
    const float hold = 1.0f + 0.4f * static_cast<float>(info.addLineCnt);

    int slot = -1;
    float top = 0.0f;
    while (true) {
        // Summed anew on each pass, since heights may have changed during the wait. With slots 0
        // and 1 at 58 and 94, a line taking slot 2 gets top = 152.
        top = 0.0f;
        for (int i = 0; i < SLOT_COUNT; ++i) {
            float& h = mHeights[static_cast<std::size_t>(i)];
            if (h == 0.0f) {
                h = height;
                slot = i;
                break;
            }
            top += h;
        }
        if (slot >= 0) break;
        co_await engine::WaitSeconds(0.1f);
    }
    // A line goes only with the area, which also ends this step; the checks guard a line
    // destroyed from outside.
    auto release = [this, slot] { mHeights[static_cast<std::size_t>(slot)] = 0.0f; };
    if (line.Get() == nullptr) {
        // The slot is already claimed here, so it must be given back or it would stay taken.
        release();
        co_return;
    }
    engine::RectTransform& rect = line->Rect();
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, -top});
    // A report with option lines gets a bar as tall as the lines it holds.
    rect.SetSizeDelta({rect.GetSizeDelta().x,
                       rect.GetSizeDelta().y + EXTRA_LINE_HEIGHT * static_cast<float>(info.addLineCnt)});
    const float width = rect.GetSizeDelta().x;
    Log::I("ShowToast index=" + std::to_string(slot) + ", tf.sizeDelta.x=" + std::to_string(width));

    // A width of 300 gives start = -310, so x runs from -320 at l = 0 to -10 at l = 1.
    const float start = -(width + 10.0f);
    for (int phase = 0; phase < 2; ++phase) {
        float t = 0.0f;
        while (true) {
            if (line.Get() == nullptr) {
                release();
                co_return;
            }
            const float l = std::clamp(t / mToastDuration, 0.0f, 1.0f);
            if (phase == 0) {
                engine::RectTransform& r = line->Rect();
                r.SetAnchoredPosition({(1.0f - l) * start - 10.0f, r.GetAnchoredPosition().y});
            } else if (auto* group = line->GetComponent<engine::CanvasGroup>()) {
                group->SetAlpha(1.0f - l);
            }
            // Tested after the pose is applied, so each phase reaches its exact end value.
            if (l >= 1.0f) break;
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
        }
        if (phase == 0) co_await engine::WaitSeconds(hold);
    }
    release();
    if (line.Get() != nullptr) engine::Destroy(*line);
}
