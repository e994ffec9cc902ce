#include "foundation/Ticker.h"

#include "engine/core/Component.h"

void Ticker::Start(engine::Component& component) {
    Stop(component);
    mIsLoop = true;
    mHasLoop = true;
    mLoop = component.StartTask(ProceedTurn());
}

void Ticker::Stop(engine::Component& component) {
    if (!mHasLoop) return;
    mIsLoop = false;
    component.StopTask(mLoop);
    mLoop = engine::TaskHandle();
    mHasLoop = false;
}

engine::Task Ticker::ProceedTurn() {
    while (mIsLoop) {
        // Ten per cent shorter than the game time a beat stands for: the battle runs a little fast.
        co_await engine::WaitSeconds(TICK_SECONDS);
        if (TickerEventListener* listener = mListener.Get()) listener->OnTick();
    }
}
