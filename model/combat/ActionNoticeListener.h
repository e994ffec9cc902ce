#pragma once

#include "model/combat/AddStateReason.h"
#include "model/combat/DamageReason.h"
#include "model/combat/HealReason.h"

class BuffInfo;

// A fighter's view: everything that happens to the fighter is reported here.
class ActionNoticeListener {
public:
    virtual ~ActionNoticeListener() = default;
    virtual void OnDamageHp(int animationId, int value, bool isCritical, DamageReason reason) = 0;
    virtual void OnDamageMp(int value, bool isCritical, DamageReason reason) = 0;
    virtual void OnAvoid() = 0;
    virtual void OnCounter() = 0;
    virtual void OnHealHp(int value, HealReason reason) = 0;
    virtual void OnHealMp(int value, HealReason reason) = 0;
    virtual void OnAddState(const BuffInfo& info, AddStateReason reason) = 0;
    // index: the state's position in the fighter's list (before the removal for OnRemoveState).
    virtual void OnUpdateState(int index, const BuffInfo& info) = 0;
    virtual void OnRemoveState(int index, const BuffInfo& info, AddStateReason reason) = 0;
    virtual void OnDead(int lastDamage, bool isCritical, DamageReason reason) = 0;
};
