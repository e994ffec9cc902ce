#pragma once

#include "foundation/BaseBehaviour.h"

// The second scene: starts the game clock and moves on to the opening once the server time is in
// place, so that every later scene reads a running clock. The wait has no limit: a clock that
// cannot start shows its own maintenance dialog, whose buttons quit.
class SecondCtr : public BaseBehaviour {
public:
    void Start() override;
};
