#pragma once

// The gauges a fighter view keeps current.
class OnEffectableActorEventListener {
public:
    virtual ~OnEffectableActorEventListener() = default;
    virtual void OnChangedHp(int now, int max) = 0;
    virtual void OnChangedMp(int now, int max) = 0;
};
