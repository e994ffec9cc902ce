/*
 * Lets Referee report which side of a fight has fallen.
 */
#pragma once

class RefereeEventListener {
public:
    virtual ~RefereeEventListener() = default;
    virtual void OnPartyGameover() = 0;
    virtual void OnEnemyGameover() = 0;
};
