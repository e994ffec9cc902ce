#pragma once

#include "foundation/Decimal.h"

#include <string>
#include <string_view>

// The full set of values that describe a fighter or a modifier. AddValue is the one place that
// maps a status kind id onto a field; ids without a field change nothing.
class Status {
public:
    Status() = default;
    virtual ~Status() = default;
    Status(const Status&) = default;
    Status& operator=(const Status&) = default;

    // Integer fields take the value truncated toward zero; a value or a sum outside 32 bits raises
    // DecimalOverflowError and leaves the field unchanged. Float fields take the nearest float.
    // Id 131 only ever sets alwaysBlind, and only for exactly 1.
    virtual void AddValue(int statusId, const Decimal& value);
    // Adds every field of other; alwaysBlind becomes true when either is. Integer overflow raises.
    void Add(const Status& other);
    Status Copy() const { return *this; }
    // "name=value, " for every field that is not zero, in declaration order.
    std::string GetDebugStrings() const;
    void DebugPrint(std::string_view tag) const;

    int hp = 0;
    int mp = 0;
    int str = 0;
    int vit = 0;
    int hit = 0;
    int avoid = 0;
    int poisonRes = 0;
    int paralysisRes = 0;
    int blindRes = 0;
    int silentRes = 0;
    int panicRes = 0;
    int slowRes = 0;
    int undeadRes = 0;
    int poisonAtkRate = 0;
    int paralysisAtkRate = 0;
    int blindAtkRate = 0;
    int silentAtkRate = 0;
    int panicAtkRate = 0;
    int slowAtkRate = 0;
    int undeadAtkRate = 0;
    float atkSpeed = 0.0f;
    int atkNum = 0;
    int counterRate = 0;
    float reflectDamageRate = 0.0f;
    int continueActionRate = 0;
    int criticalRate = 0;
    float criticalDamageRate = 0.0f;
    int fixDamage = 0;
    float drainHpRate = 0.0f;
    float drainMpRate = 0.0f;
    float exchangeDamageToMpRate = 0.0f;
    int useMp = 0;
    float useMpRate = 0.0f;
    float cooltime = 0.0f;
    float cooltimeRate = 0.0f;
    int autoHealHpValue = 0;
    int autoHealMpValue = 0;
    float autoHealHpInterval = 0.0f;
    float autoHealMpInterval = 0.0f;
    int equipItemDropRate = 0;
    int equipItemDropAddOptionRate = 0;
    int materialItemDropAddNum = 0;
    float getExpRate = 0.0f;
    float skillEffectRate = 0.0f;
    float itemEffectRate = 0.0f;
    float healRate = 0.0f;
    int whenVictoryHealHpValue = 0;
    int whenVictoryHealMpValue = 0;
    float atkDamageRate = 0.0f;
    float impairedDamageRate = 0.0f;
    bool alwaysBlind = false;
};
