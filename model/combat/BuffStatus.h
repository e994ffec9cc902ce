#pragma once

#include "data/Status.h"

#include <string_view>

// A modifier payload: a Status plus the values that only make sense as an addition. The
// multipliers are held as additions to a neutral 1 that Preset supplies.
class BuffStatus : public Status {
public:
    BuffStatus() = default;

    // The Status ids first, then the payload's own ids (121 to 123 truncated, 251 to 269 as float).
    void AddValue(int statusId, const Decimal& value) override;
    void Add(const BuffStatus& other);
    void Preset();
    void DebugPrint(std::string_view tag) const;

    int allStatusValue = 0;
    int allAilmentAtkRate = 0;
    int allAilmentResistRate = 0;
    float hpRate = 0.0f;
    float mpRate = 0.0f;
    float strRate = 0.0f;
    float vitRate = 0.0f;
    float hitRate = 0.0f;
    float avoidRate = 0.0f;
    float atkSpeedRate = 0.0f;
    float autoHealHpValueRate = 0.0f;
    float autoHealMpValueRate = 0.0f;
    float whenVictoryHealHpValueRate = 0.0f;
    float whenVictoryHealMpValueRate = 0.0f;
    float allStatusValueRate = 0.0f;
};
