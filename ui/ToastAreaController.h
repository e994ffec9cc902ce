#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class GameObject;
} // namespace engine

// A queued column of up to ten stacked lines (the battle's drop reports): each line slides in
// from the left, stays for a time that grows with its line count and fades out; a line waits
// while all ten slots are taken. Template reference: toastBase (a hidden line with a child
// "Text" and a CanvasGroup).
class ToastAreaController : public BaseBehaviour {
public:
    struct ToastInfo {
        std::string text;
        std::string soundName;
        int addLineCnt = 0;
    };

    static constexpr int SLOT_COUNT = 10;
    static constexpr float LINE_HEIGHT = 58.0f;
    static constexpr float EXTRA_LINE_HEIGHT = 36.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnDestroy() override;

    // Queues a line; nothing shows before the queue reaches it.
    void ShowToast(std::string text, std::string soundName, int addLineCnt);

    float GetSlotHeight(int slot) const { return mHeights[static_cast<std::size_t>(slot)]; }
    int GetQueuedCount() const { return static_cast<int>(mReserveList.size()); }

private:
    engine::Task ShowToastLoop();
    void _ShowToast(const ToastInfo& info);
    engine::Task LineStep(engine::Ref<engine::GameObject> line, ToastInfo info);

    engine::GameObject* mToastBase = nullptr;
    float mToastDuration = 0.2f;
    std::deque<ToastInfo> mReserveList;
    engine::TaskHandle mToastLoop;
    std::array<float, SLOT_COUNT> mHeights{};
};
