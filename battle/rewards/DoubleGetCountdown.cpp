/*
 * Counts the stored double-get seconds down, one step per frame, and shows them in the cell. Start
 * loads the row and launches the loop, the loop changes only the row in memory, and Save or Stop
 * writes it back.
 */
#include "battle/rewards/DoubleGetCountdown.h"

#include <algorithm>
#include <cmath>

#include "battle/views/StateCell.h"
#include "data/MyDatabase.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Format.h"

DoubleGetCountdown::DoubleGetCountdown(engine::Component& owner, StateCell* cell,
                                       std::optional<TotalOptionTransactionData>& secondData,
                                       engine::TaskHandle& countLoop)
    : mOwner(owner), mCell(cell), mSecondData(secondData), mCountLoop(countLoop) {}

int DoubleGetCountdown::ShownSeconds(float duration, float elapsed) {
    // Rounds up, so a started second still counts: of 30 seconds, 0.4 elapsed shows 30 and 1.0
    // shows 29.
    return std::max(0, static_cast<int>(std::ceil(duration - elapsed)));
}

void DoubleGetCountdown::Start() {
    // Saves a countdown still running before the read below, which would otherwise load old
    // seconds.
    Stop();
    TotalOptionTransactionData data =
        MyDatabase::Require<TotalOptionTransactionTable>().GetDoubleGetSecondData();
    if (data.num <= 0) return;
    mSecondData = data;
    mCountLoop = mOwner.StartTask(CountLoop(static_cast<float>(data.num)));
}

void DoubleGetCountdown::Stop() {
    if (!mSecondData) return;
    mCountLoop.Stop();
    // Must come before the reset, since Save writes nothing once the row is gone.
    Save();
    mSecondData.reset();
}

void DoubleGetCountdown::Save() const {
    if (mSecondData) MyDatabase::Require<TotalOptionTransactionTable>().Update(*mSecondData);
}

engine::Task DoubleGetCountdown::CountLoop(float duration) {
    float elapsed = 0.0f;
    int shown = static_cast<int>(duration);
    ShowCell(shown);
    while (true) {
        co_await engine::NextFrame();
        if (!mSecondData) co_return;
        // Taken before this frame's time is added, so the loop ends one frame after the time runs
        // out and the cell shows 0 in between.
        const float left = 1.0f - elapsed / duration;
        elapsed += engine::Time::DeltaTime();
        const int t = ShownSeconds(duration, elapsed);
        if (t != shown) {
            shown = t;
            mSecondData->num = t;
            if (mCell != nullptr) mCell->UpdateText(StringFormat(CELL_TEXT, t));
        }
        if (left <= 0.0f) {
            // The row stays remembered at 0, so the next Save or Stop stores the used-up time.
            mSecondData->num = 0;
            HideCell();
            co_return;
        }
    }
}

void DoubleGetCountdown::ShowCell(int seconds) {
    mIsShown = true;
    if (mCell == nullptr) return;
    mCell->GetGameObject().SetActive(true);
    mCell->UpdateText(StringFormat(CELL_TEXT, seconds));
}

void DoubleGetCountdown::HideCell() {
    mIsShown = false;
    if (mCell != nullptr) mCell->GetGameObject().SetActive(false);
}
