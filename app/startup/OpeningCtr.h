#pragma once

#include "foundation/BaseBehaviour.h"

namespace engine {
class GameObject;
}

// The opening: six pictures, one after another with a drum beat (the last with the wooden
// clappers), then a fade to the title. A tap anywhere on the panel skips the rest; the way to the
// title is taken once, by the last step or by the first tap.
// Scene references: mPanel (full-screen tap area), mObj1 .. mObj6 (the pictures, hidden at first).
// Scene properties: a (wait before the first picture), b (after pictures 1 to 4), c (after 5 and 6).
class OpeningCtr : public BaseBehaviour {
public:
    static constexpr float FADE_SECONDS = 1.2f;
    static constexpr int PICTURE_COUNT = 6;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    float a = 0.5f;
    float b = 1.0f;
    float c = 2.0f;

    bool IsSkip() const { return mIsSkip; }

private:
    // Shows picture `index` (1-based) with its sound, then schedules the next step.
    void Step(int index);
    void Leave();

    engine::GameObject* mPanel = nullptr;
    engine::GameObject* mObj[PICTURE_COUNT] = {};
    bool mIsSkip = false;
};
