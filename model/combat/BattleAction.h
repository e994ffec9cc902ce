/*
 * Carries what one fighter does to a target from the place where it is decided to the place where
 * it is resolved. The constructor settles the sides and the reason, the setters add an attack, a
 * heal or a state, and the getters hand the parts out unchanged. Nothing checks that a getter fits
 * the kind, so a reader looks at the kind first.
 */
#pragma once

#include "foundation/Decimal.h"
#include "model/combat/DamageReason.h"
#include "model/combat/HealReason.h"
#include "model/combat/Referee.h"

#include <optional>

class StatusManager;

// One deed of a fighter, made per deed and dropped after it. The actor is not owned: it must
// outlive the resolution of the action.
class BattleAction {
public:
    // OnlyBuff is the starting kind: an action that gets neither SetAttack nor SetHeal keeps it.
    enum class Kind { OnlyBuff = 0, Attack = 1, Heal = 2 };

    struct AddStateInfo {
        int addStateId = 0;
        int invokeRate = 0;
        int kind = 0;
        Decimal value;
        int time = 0;
    };

    BattleAction(StatusManager* actor, Referee::ActorId actorId, Referee::TargetId targetId,
                 DamageReason damageReason);
    BattleAction(StatusManager* actor, Referee::ActorId actorId, Referee::TargetId targetId,
                 HealReason healReason);

    void SetAttack(int animationId, bool isForcedHit);
    void SetHeal(int healHp, int healMp);
    void SetAddStateInfo(int addStateId, int invokeRate, int kind, const Decimal& value, int time);
    // An action counts as a first attack until this or CounterAction clears the flag; no method
    // sets it again.
    void SetSecondAttack() { mIsFirstAttack = false; }
    void CounterAction();

    Referee::ActorId GetActorId() const { return mActorId; }
    Referee::TargetId GetTargetId() const { return mTargetId; }
    StatusManager* GetActor() const { return mActor; }
    Kind GetKind() const { return mKind; }
    bool IsAttack() const { return mKind == Kind::Attack; }
    bool IsHeal() const { return mKind == Kind::Heal; }
    bool IsForcedHit() const { return mIsForcedHit; }
    bool IsFirstAttack() const { return mIsFirstAttack; }
    int GetAnimationId() const { return mAnimationId; }
    DamageReason GetDamageReason() const { return mDamageReason; }
    HealReason GetHealReason() const { return mHealReason; }
    int GetHealHp() const { return mHealHp; }
    int GetHealMp() const { return mHealMp; }
    // Returns nullptr when no state was set. The pointer leads into this action, so it must not be
    // kept after the action is gone.
    const AddStateInfo* GetAddStateInfo() const { return mAddStateInfo ? &*mAddStateInfo : nullptr; }

private:
    Referee::ActorId mActorId;
    Referee::TargetId mTargetId;
    StatusManager* mActor;
    Kind mKind = Kind::OnlyBuff;
    bool mIsFirstAttack = true;
    int mAnimationId = 0;
    bool mIsForcedHit = false;
    DamageReason mDamageReason = DamageReason::ATTACK;
    HealReason mHealReason = HealReason::AUTO;
    int mHealHp = 0;
    int mHealMp = 0;
    std::optional<AddStateInfo> mAddStateInfo;
};
