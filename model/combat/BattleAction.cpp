/*
 * Fills in one action step by step: a constructor fixes the two sides and the reason, then the
 * setters say what is done. The later of SetAttack and SetHeal decides the kind, while
 * SetAddStateInfo leaves it alone, so an attack or a heal can carry a state too.
 */
#include "model/combat/BattleAction.h"

BattleAction::BattleAction(StatusManager* actor, Referee::ActorId actorId, Referee::TargetId targetId,
                           DamageReason damageReason)
    : mActorId(actorId), mTargetId(targetId), mActor(actor), mDamageReason(damageReason) {}

// The damage reason keeps its default here, just as the other constructor leaves the heal reason
// at AUTO.
BattleAction::BattleAction(StatusManager* actor, Referee::ActorId actorId, Referee::TargetId targetId,
                           HealReason healReason)
    : mActorId(actorId), mTargetId(targetId), mActor(actor), mHealReason(healReason) {}

void BattleAction::SetAttack(int animationId, bool isForcedHit) {
    mKind = Kind::Attack;
    mAnimationId = animationId;
    mIsForcedHit = isForcedHit;
}

void BattleAction::SetHeal(int healHp, int healMp) {
    mKind = Kind::Heal;
    mHealHp = healHp;
    mHealMp = healMp;
}

void BattleAction::SetAddStateInfo(int addStateId, int invokeRate, int kind, const Decimal& value, int time) {
    mAddStateInfo = AddStateInfo{addStateId, invokeRate, kind, value, time};
}

void BattleAction::CounterAction() {
    mDamageReason = DamageReason::COUNTER;
    mIsFirstAttack = false;
}
