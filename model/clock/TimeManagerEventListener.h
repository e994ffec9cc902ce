#pragma once

// Told after every stamina booking of the game clock, also when stamina was already full.
class TimeManagerEventListener {
public:
    virtual ~TimeManagerEventListener() = default;
    virtual void OnStaminaChange(int nowStamina) = 0;
};
