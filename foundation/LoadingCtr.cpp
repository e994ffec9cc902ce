/*
 * Runs the pending work synchronously when the scene starts, times it, and schedules the fade to
 * the next scene from the measured time. The work and the scene name arrive through static fields,
 * which must be set before this scene starts.
 */
#include "foundation/LoadingCtr.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Stopwatch.h"
#include "engine/ui/Text.h"
#include "foundation/FadeManager.h"
#include "foundation/MyRandom.h"
#include "foundation/TextManager.h"

ENGINE_REGISTER_COMPONENT(LoadingCtr);

namespace {

// Fewer entries than TIPS_COUNT would still compile and leave value-initialised keys at the end,
// so the two must change together.
constexpr std::array<TextManager::KEY, LoadingCtr::TIPS_COUNT> TIPS = {
    TextManager::KEY::LABEL_TIPS_1,  TextManager::KEY::LABEL_TIPS_2,  TextManager::KEY::LABEL_TIPS_3,
    TextManager::KEY::LABEL_TIPS_4,  TextManager::KEY::LABEL_TIPS_5,  TextManager::KEY::LABEL_TIPS_6,
    TextManager::KEY::LABEL_TIPS_7,  TextManager::KEY::LABEL_TIPS_8,  TextManager::KEY::LABEL_TIPS_9,
    TextManager::KEY::LABEL_TIPS_10, TextManager::KEY::LABEL_TIPS_11, TextManager::KEY::LABEL_TIPS_12,
    TextManager::KEY::LABEL_TIPS_13, TextManager::KEY::LABEL_TIPS_14, TextManager::KEY::LABEL_TIPS_15,
};

} // namespace

void LoadingCtr::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mTipsText", mTipsText);
}

void LoadingCtr::Start() {
    engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
    if (sAction) sAction();
    const int64_t ms = stopwatch.ElapsedMilliseconds();
    // Real division: work of 2.5 s waits 3.5 s.
    const float wait = std::max(0.0f, static_cast<float>(ms) / 1000.0f + 1.0f);
    PostDeley(
        [] {
            // Dropped before moving on, so a later visit without new work does not run it again.
            // The scene name is read only now, so a change made by the work counts.
            sAction = nullptr;
            if (FadeManager* fader = FadeManager::Instance())
                fader->LoadLevel(sNextSceneName, ONWARD_FADE_SECONDS);
        },
        wait);
    // The draw gives 0 to 14, which always fits the table.
    mTipsText->SetText(TextManager::Get(TIPS[static_cast<std::size_t>(MyRandom::Get(TIPS_COUNT))]));
}
