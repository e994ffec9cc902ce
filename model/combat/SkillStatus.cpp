/*
 * Copies a fighter's hit and critical values and a fixed power into a base status, then composes
 * it so that a receiver can read it as an attacker's status.
 */
#include "model/combat/SkillStatus.h"

#include "engine/core/GameError.h"
#include "model/combat/BattleAction.h"

SkillStatus::SkillStatus(const Status& actorStatus, const Decimal& value, int atkNum) {
    mBaseStatus.hit = actorStatus.hit;
    mBaseStatus.criticalRate = actorStatus.criticalRate;
    mBaseStatus.criticalDamageRate = actorStatus.criticalDamageRate;
    mBaseStatus.fixDamage = value.ToInt32();
    mBaseStatus.atkNum = atkNum;
    // Receivers read the composed status, not mBaseStatus.
    SetStatus(false);
}

BattleAction SkillStatus::GetAtkAction() { throw engine::GameError("SkillStatus has no attack of its own"); }

std::shared_ptr<const engine::Sprite> SkillStatus::GetCharaImage() {
    throw engine::GameError("SkillStatus has no picture");
}
