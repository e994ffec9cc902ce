#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Binder;
class Text;
} // namespace engine

// Alternates a text between magenta and yellow every 0.8 s, by itself. Template reference: text.
class IlluminationText : public engine::Component {
public:
    static constexpr float DURATION = 0.8f;

    void Bind(engine::Binder& binder) override;
    void Update() override;

private:
    engine::Text* mText = nullptr;
    std::array<engine::Color, 2> mColors{engine::Color{1.0f, 0.0f, 1.0f, 1.0f},
                                         engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}};
    float mTime = 0.0f;
    bool mFlg = false;
};
