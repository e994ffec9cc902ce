#pragma once

#include <optional>

#include "data/tables/player/TotalOptionTransactionData.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
}
class StateCell;

// The whole seconds of double get left, counted down in scaled time while a battle runs. The
// cell's visibility is the double-get state itself. The seconds reach the table only at the stop
// points, so the countdown's in-memory row is the only one that changes each second.
//
// The row and the task handle live with the owner (the battle controller keeps them as its own
// fields); a row present means a countdown is remembered.
class DoubleGetCountdown {
public:
    static constexpr const char* CELL_TEXT = "ダブルゲット {0}秒";

    // The countdown's frame task runs on owner; cell may be null (no indicator in the scene).
    DoubleGetCountdown(engine::Component& owner, StateCell* cell,
                       std::optional<TotalOptionTransactionData>& secondData, engine::TaskHandle& countLoop);

    // Reads the stored seconds and, above 0, shows the cell and starts counting.
    void Start();
    // Only when a countdown is remembered: stops and forgets it and writes the seconds left.
    void Stop();
    // Writes the seconds left of a remembered countdown and lets it go on.
    void Save() const;
    bool IsDoubleGet() const { return mIsShown; }
    bool IsRemembered() const { return mSecondData.has_value(); }

    // The value shown after a frame: ceil(duration − elapsed), never below 0.
    static int ShownSeconds(float duration, float elapsed);

private:
    engine::Task CountLoop(float duration);
    void ShowCell(int seconds);
    void HideCell();

    engine::Component& mOwner;
    StateCell* mCell;
    std::optional<TotalOptionTransactionData>& mSecondData;
    engine::TaskHandle& mCountLoop;
    // Mirrors the cell's visibility, which is what the bonus is.
    bool mIsShown = false;
};
