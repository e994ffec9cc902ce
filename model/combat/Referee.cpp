/*
 * Routes an action to the fighters it targets and decides when a fight is over. Both actors must
 * be set before the first action is posted. After each repetition the party is checked before the
 * enemy, and mIsGameOver keeps a later fall from being reported until SetEnemyActor clears it.
 */
#include "model/combat/Referee.h"

#include "engine/core/GameError.h"
#include "model/combat/Actor.h"
#include "model/combat/BattleAction.h"
#include "model/combat/RefereeEventListener.h"
#include "model/combat/StatusManager.h"

Referee& Referee::Instance() {
    static Referee sinstance;
    return sinstance;
}

void Referee::SetEnemyActor(Actor* actor) {
    mEnemyActor = actor;
    mIsGameOver = false;
}

void Referee::ForceGameover() {
    mIsGameOver = true;
    if (RefereeEventListener* listener = mListener.Get()) {
        listener->OnPartyGameover();
    }
}

void Referee::RecvAction(BattleAction& action) {
    if (mPartyActor == nullptr || mEnemyActor == nullptr || action.GetActor() == nullptr) {
        throw engine::GameError("Referee: an action was posted before both sides were set");
    }
    const bool isParty = action.GetActorId() == ActorId::Party;
    Actor& own = isParty ? *mPartyActor : *mEnemyActor;
    Actor& other = isParty ? *mEnemyActor : *mPartyActor;
    // The attack count is read again on each pass, so a paralysis that sets in midway ends the
    // series.
    for (int i = 0; i < action.GetActor()->GetAtkNum(); ++i) {
        // The acting side can fall to a counter or a reflection during its own series; its
        // remaining hits are then dropped.
        if (own.IsAlive()) {
            switch (action.GetTargetId()) {
            case TargetId::Each:
                own.RecvAction(action);
                other.RecvAction(action);
                break;
            case TargetId::Opp:
                other.RecvAction(action);
                break;
            case TargetId::Self:
                own.RecvAction(action);
                break;
            }
        }
        // Hits still land once the fight is decided, but no second result is reported.
        if (mIsGameOver) {
            continue;
        }
        // If both sides fall in the same pass, this order makes it a party defeat.
        if (!mPartyActor->IsAlive()) {
            mIsGameOver = true;
            RefereeEventListener* listener = mListener.Get();
            if (listener == nullptr) throw engine::GameError("Referee: no listener for the fall");
            listener->OnPartyGameover();
            return;
        }
        if (!mEnemyActor->IsAlive()) {
            mIsGameOver = true;
            RefereeEventListener* listener = mListener.Get();
            if (listener == nullptr) throw engine::GameError("Referee: no listener for the fall");
            listener->OnEnemyGameover();
            return;
        }
    }
}
