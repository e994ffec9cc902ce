#pragma once

#include "data/tables/player/TotalOptionTransactionData.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
}
class StateCell;

// The whole seconds of double get left, counted down in scaled time while a battle runs. The
// cell's visibility is the double-get state itself. The seconds reach the table only when the
// countdown is stopped, so a pause or a crash in between costs the player at most the seconds
// since the last stop point.
class DoubleGetCountdown {
public:
    static constexpr const char* CELL_TEXT = "ダブルゲット {0}秒";

    // The countdown's frame task runs on owner; cell may be null (no indicator in the scene).
    DoubleGetCountdown(engine::Component& owner, StateCell* cell);

    // Reads the stored seconds and, above 0, shows the cell and starts counting.
    void Start();
    // Only when a countdown is remembered: stops and forgets it and writes the seconds left.
    void Stop();
    bool IsDoubleGet() const;
    bool IsRemembered() const { return mIsRemembered; }
    const TotalOptionTransactionData& GetSecondData() const { return mSecondData; }

    // The value shown after a frame: ceil(duration − elapsed), never below 0.
    static int ShownSeconds(float duration, float elapsed);

private:
    engine::Task CountLoop(float duration);
    void ShowCell(int seconds);
    void HideCell();

    engine::Component& mOwner;
    StateCell* mCell;
    TotalOptionTransactionData mSecondData;
    engine::TaskHandle mCountLoop;
    bool mIsRemembered = false;
    // Mirrors the cell's visibility, which is what the bonus is.
    bool mIsShown = false;
};
