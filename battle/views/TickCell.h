#pragma once

// What the battle ticker's listener hands each beat to.
class TickCell {
public:
    virtual ~TickCell() = default;
    virtual void Tick() = 0;
};
