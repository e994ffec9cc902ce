#pragma once

#include "engine/core/Component.h"

namespace engine {
class Binder;
class Image;
} // namespace engine

// An on/off face: exactly one of the two images shows. Template references: on, off.
class ToggleButtonController : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetState(bool isOn);
    void Toggle() { SetState(!mIsOn); }
    bool IsOn() const { return mIsOn; }

private:
    engine::Image* mOn = nullptr;
    engine::Image* mOff = nullptr;
    bool mIsOn = false;
};
