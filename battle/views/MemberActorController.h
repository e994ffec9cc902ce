#pragma once

#include "battle/views/AbstractActorController.h"

// A supporting member: attacks on its own timer, with a lunge of random length and pace, and shows
// nothing else (it is never the target of an action).
class MemberActorController : public AbstractActorController {
public:
    static constexpr float MAX_SIZE = 160.0f;

    void SetActorSize(float spriteWidth, float spriteHeight) override;
    void AnimationIdle() override {}
    void AnimationAttack() override;
    void AnimationDamage(int animationId) override {}
    void AnimationCounter() override {}
    void AnimationHeal() override {}
    void AnimationDead() override {}
};
