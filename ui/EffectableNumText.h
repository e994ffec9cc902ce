#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class GameObject;
class Text;
} // namespace engine

// A count (up to a largest shown value) that, with markers on, floats its change above or below
// itself: "+6" in yellow rising, "-3" in cyan sinking. It starts from -1, so the first SetNum
// floats the whole number plus one. Template references: text, toastBase (the marker template,
// may be absent).
class EffectableNumText : public BaseBehaviour {
public:
    static constexpr engine::Color PLUS{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color MINUS{0.0f, 1.0f, 1.0f, 1.0f};

    void Bind(engine::Binder& binder) override;

    void SetShowableMaxNum(int64_t showAbleMax) { mShowAbleMax = showAbleMax; }
    void SetEnableEffect(bool enable) { mIsEffect = enable; }
    bool GetEnableEffect() const { return mIsEffect; }
    void SetNum(int64_t num);
    int64_t GetNum() const { return mNum; }

    void PlusEffect(const std::string& text) { ShowToast(text, PLUS, 1); }
    void MinusEffect(const std::string& text) { ShowToast(text, MINUS, -1); }
    void ShowToast(const std::string& text, engine::Color color, int arrow);

private:
    engine::Task Float(engine::Ref<engine::GameObject> marker, int arrow);

    engine::Text* mText = nullptr;
    int64_t mNum = -1;
    int64_t mShowAbleMax = 0;
    bool mIsEffect = false;
    engine::Text* mToastBase = nullptr;
};
