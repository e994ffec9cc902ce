#pragma once

class BattleAction;

// What the referee hands actions to.
class Actor {
public:
    virtual ~Actor() = default;
    virtual void RecvAction(BattleAction& action) = 0;
    virtual bool IsAlive() const = 0;
};
