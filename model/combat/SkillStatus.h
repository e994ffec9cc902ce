#pragma once

#include "model/combat/StatusManager.h"

// A short-lived carrier lending a skill, an item, a drain or a reflection the hit and critical
// values of a fighter and a fixed power. It never acts by itself.
class SkillStatus : public StatusManager {
public:
    // value is truncated toward zero into fixDamage.
    SkillStatus(const Status& actorStatus, const Decimal& value, int atkNum);

    // Both throw engine::GameError.
    BattleAction GetAtkAction() override;
    std::shared_ptr<const engine::Sprite> GetCharaImage() override;
};
