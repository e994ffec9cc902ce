/*
 * Callback through which CharaStatusHolder hands out a newly composed player status.
 */
#pragma once

class Status;

class CharaStatusHolderListener {
public:
    virtual ~CharaStatusHolderListener() = default;
    virtual void OnChangedCharaStatus(const Status& status) = 0;
};
