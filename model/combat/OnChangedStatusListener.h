/*
 * Receives a fighter and its previous status after a recomposition.
 */
#pragma once

class Status;
class StatusManager;

class OnChangedStatusListener {
public:
    virtual ~OnChangedStatusListener() = default;
    virtual void OnChangedStatus(StatusManager& sm, const Status& before) = 0;
};
