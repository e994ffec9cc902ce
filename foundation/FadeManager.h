#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

// The scene fader: every scene change fades to black, loads the next scene and fades back in over
// the same interval, in game time (a fade halts at time scale 0). One object of the first scene,
// kept across scenes and found by type; switched off, so it draws nothing, except during a fade.
class FadeManager : public BaseBehaviour {
public:
    static FadeManager* Instance();

    // Starts the fade sequence with a change to `scene` and returns at once; ignored from another
    // such call until that one's scene has loaded.
    void LoadLevel(std::string scene, float interval);
    // The same sequence without a scene change.
    void DummyFade(float interval);
    // The sequence, not started; no scene: black in and out in place.
    engine::Task TransScene(std::optional<std::string> scene, float interval);

    void Awake() override;
    bool WantsOverlayDraw() const override { return true; }
    void OnOverlayDraw() override;

    float GetFadeAlpha() const { return fadeAlpha; }

private:
    float fadeAlpha = 0.0f;
    bool mIsChangingScene = false;
    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
};
