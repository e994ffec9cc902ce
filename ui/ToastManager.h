#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class BaseBehaviour;

// The fixed toasts of the game: each plays its sound, then shows its text (size 48) under the
// object of the given component, in yellow for a success and cyan for a refusal.
class ToastManager {
public:
    static constexpr engine::Color SUCCESS{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color FAILED{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr int SIZE = 48;

    static void ShowSuccess(BaseBehaviour& parent);
    static void ShowItemLevelUp(BaseBehaviour& parent, int num);
    static void ShowFailed(BaseBehaviour& parent);
    static void NoItem(BaseBehaviour& parent);
    static void AlreadyPowerMax(BaseBehaviour& parent);
    static void NotEnoughSuperGrade(BaseBehaviour& parent);
    static void NotEnoughHyperGrade(BaseBehaviour& parent);
    static void ShowPlusGradeValue(BaseBehaviour& parent, int num);
    static void CooltimeNow(BaseBehaviour& parent);
    static void NotEnoughMaterials(BaseBehaviour& parent);
    static void ShowGetReward(BaseBehaviour& parent);
    // Under `parent`, animated by `behaviour`.
    static void ShowGetReward(BaseBehaviour& behaviour, engine::GameObject& parent);
    static void ShowPurchase(BaseBehaviour& parent);
};
