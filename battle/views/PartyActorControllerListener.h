/*
 * Declares the callbacks through which the party view passes on its changes; the model classes
 * appear only as references, so forward declarations are enough.
 */
#pragma once

class BuffInfo;
class Status;
class StatusManager;

// What the party view reports to the battle controller.
class PartyActorControllerListener {
public:
    virtual ~PartyActorControllerListener() = default;
    virtual void OnChangedStatus(StatusManager& sm, const Status& before) = 0;
    virtual void OnChangedHp(int now, int max) = 0;
    virtual void OnChangedMp(int now, int max) = 0;
    virtual void OnAddState(const BuffInfo& buff) = 0;
    virtual void OnRemoveState(const BuffInfo& buff) = 0;
};
