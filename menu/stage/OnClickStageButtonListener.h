#pragma once

#include "model/StageInfo.h"

// Hears which entry of a stage panel was pressed.
class OnClickStageButtonListener {
public:
    virtual ~OnClickStageButtonListener() = default;
    virtual void OnClickStageButton(const StageInfo& info) = 0;
};
