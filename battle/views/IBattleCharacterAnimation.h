#pragma once

// The motions a fighter's picture plays; the battle controller and the tutorial call them by name.
class IBattleCharacterAnimation {
public:
    virtual ~IBattleCharacterAnimation() = default;
    virtual void AnimationIdle() = 0;
    virtual void AnimationAttack() = 0;
    virtual void AnimationDamage(int animationId) = 0;
    virtual void AnimationCounter() = 0;
    virtual void AnimationHeal() = 0;
    virtual void AnimationDead() = 0;
};
