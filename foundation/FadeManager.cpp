#include "foundation/FadeManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/ScreenOverlay.h"
#include "foundation/Log.h"
#include "foundation/SceneSingleton.h"

ENGINE_REGISTER_COMPONENT(FadeManager);

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace

FadeManager* FadeManager::Instance() { return SceneSingleton<FadeManager>::Find("FadeManager", true); }

void FadeManager::Awake() { SceneSingleton<FadeManager>::Claim(*this, "FadeManager", true); }

void FadeManager::LoadLevel(std::string scene, float interval) {
    // A second change before the first scene has loaded would run two fades and load twice.
    if (mIsChangingScene) {
        Log::I("FadeManager.LoadLevel ignored while a scene change is under way: " + scene);
        return;
    }
    mIsChangingScene = true;
    StartTask(TransScene(std::move(scene), interval));
}

void FadeManager::DummyFade(float interval) { StartTask(TransScene(std::nullopt, interval)); }

engine::Task FadeManager::TransScene(std::optional<std::string> scene, float interval) {
    SetEnabled(true);
    // The opacity is set before the time grows, so the first frame of each half draws its start.
    float t = 0.0f;
    while (t <= interval) {
        fadeAlpha = Lerp(0.0f, 1.0f, t / interval);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (scene) {
        // An unknown scene is logged; the fade-in then runs over the scene that stays.
        engine::Guarded("FadeManager.LoadLevel", [&] { engine::SceneManager::LoadScene(*scene); });
        mIsChangingScene = false;
    }
    t = 0.0f;
    while (t <= interval) {
        fadeAlpha = Lerp(1.0f, 0.0f, t / interval);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    SetEnabled(false);
}

void FadeManager::OnOverlayDraw() {
    engine::Color color = fadeColor;
    color.a = fadeAlpha;
    engine::ScreenOverlay::FillScreen(color);
}
