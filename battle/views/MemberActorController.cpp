/*
 * Sizes a member's picture to three times its sprite within a square limit and varies each attack
 * lunge at random.
 */
#include "battle/views/MemberActorController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/MyRandom.h"

ENGINE_REGISTER_COMPONENT(MemberActorController);

void MemberActorController::SetActorSize(float spriteWidth, float spriteHeight) {
    const float w = 3.0f * spriteWidth;
    const float h = 3.0f * spriteHeight;
    // The smaller factor wins for both axes, keeping the proportions: a 64 x 32 sprite gives 192 x
    // 96 and ends at 160 x 80.
    const float s = std::min(w > MAX_SIZE ? MAX_SIZE / w : 1.0f, h > MAX_SIZE ? MAX_SIZE / h : 1.0f);
    Rect().SetSize({w * s, h * s});
}

void MemberActorController::AnimationAttack() {
    const float distance = -(20.0f + static_cast<float>(MyRandom::Get(21)));
    const float duration = static_cast<float>(MyRandom::Get(11) + 10) / 100.0f;
    StartLunge(distance, duration);
}
