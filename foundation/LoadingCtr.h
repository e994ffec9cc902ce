#pragma once

#include <functional>
#include <string>

#include "foundation/BaseBehaviour.h"

namespace engine {
class Text;
}

// The "Loading" scene between two scenes that need work done in between. The caller stores the
// scene to go on to and the pending work, then fades here; this scene runs the work, shows a tip,
// waits as long as the work took plus one second and fades on.
class LoadingCtr : public BaseBehaviour {
public:
    static constexpr int TIPS_COUNT = 15;
    static constexpr float ONWARD_FADE_SECONDS = 1.0f;

    // Kept after use: the last scene handed over.
    inline static std::string sNextSceneName;
    // Cleared when the loading scene moves on.
    inline static std::function<void()> sAction;

    void Start() override;
    void Bind(engine::Binder& binder) override;

private:
    engine::Text* mTipsText = nullptr;
};
