#pragma once

#include <cstdint>

#include "engine/core/Task.h"
#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

// Spends the player's level-up points on talents: one point, one level, always successful. The ten
// button raises up to ten levels, one per frame, under a no-touch panel; the points and the talent's
// row are written together, in one database transaction, at the end of each tap or run.
// Template references: those of AbstractPowerUpMenuDialogController, noTouchPanel, positiveButton,
// tenButton.
class LevelUpTalentDialogController : public AbstractPowerUpMenuDialogController {
public:
    static constexpr int TEN_STEPS = 10;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The player's level-up points.
    int64_t GetNeedItemNum() override;

    // One level on the selected talent; returns whether a run must stop (no point or no next
    // level left, or the maximum reached). isUp tells whether the level rose.
    bool LevelUp(bool& isUp);

    void OnClickPowerUpButton();
    void OnClickTenButton();

    bool IsProcessing() const { return mIsProcessing; }

private:
    engine::Task RunSteps();
    // The points and the talent's row, both or neither.
    void CommitAndSave(BaseData& item, int spentPoints);
    void EndRun();

protected:
    // The guided tutorial variant narrows these to the one control of its step.
    engine::GameObject* mNoTouchPanel = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mTenButton = nullptr;
    bool mIsProcessing = false;
};
