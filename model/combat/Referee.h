#pragma once

#include "foundation/WeakListener.h"
#include "model/combat/RefereeEventListener.h"

class Actor;
class BattleAction;
class RefereeEventListener;

// The one referee of the process: knows the party's and the enemy's combatant, repeats each posted
// action by the actor's attack count and reports the first fall of a fight.
class Referee {
public:
    enum class ActorId { Party = 0, Enemy = 1 };
    // Relative to the actor: Each hits the actor's own side first, then the other side.
    enum class TargetId { Self = 0, Opp = 1, Each = 2 };

    static Referee& Instance();
    static void PostAction(BattleAction& action) { Instance().RecvAction(action); }

    void RecvAction(BattleAction& action);
    void SetListener(RefereeEventListener* listener) { mListener = listener; }
    void SetPartyActor(Actor* actor) { mPartyActor = actor; }
    // Each new enemy starts a new fight.
    void SetEnemyActor(Actor* actor);
    void ForceGameover();
    bool IsGameOver() const { return mIsGameOver; }

private:
    Referee() = default;

    // A battle view: held weakly, so one destroyed without being unset counts as none.
    WeakListener<RefereeEventListener> mListener;
    Actor* mPartyActor = nullptr;
    Actor* mEnemyActor = nullptr;
    bool mIsGameOver = false;
};
