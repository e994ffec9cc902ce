#pragma once

#include <cstdint>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class SubLayoutNeedMaterials;

// Raises an equipment piece, a skill chip or a member one level per step; at the maximum level
// the limit-over panel replaces the level-up one. The ten and hundred buttons run up to that many
// steps, one per frame, under a no-touch panel, and write the spent materials and the item once
// at the end of the run, in one database transaction.
// Template references: those of AbstractPowerUpMenuDialogController, noTouchPanel, buttonPanel1,
// buttonPanel2, positiveButton1, positiveButton2, tenButton, hundredButton, negativeButton2,
// optionButton, positiveButtonMiniText, layoutNeedMaterials.
class LevelUpDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The level-up item's stock on the level-up panel, the limit-break item's on the other.
    int64_t GetNeedItemNum() override;

    // "---" for a percent of 0 or below.
    void SetPositiveButtonMiniText(float percent);
    void ShowButtonPanel(bool isPanel1);
    // One step on the selected item; returns whether a run must stop (nothing paid, or the level
    // reached the maximum). isUp tells whether the level rose.
    bool LevelUp(bool& isUp);

    void OnClickPowerUpButton();
    void OnClickLimitOverButton();
    void OnClickTenButton();
    void OnClickHundredButton();

    bool IsProcessing() const { return mIsProcessing; }
    bool IsLevelUpPanel() const { return mIsLevelUpPanel; }

private:
    void OnClickOptionButtonForEquip();
    void OnClickOptionButtonForSkill();
    void StartRun(int stepNum);
    void EndRun();

protected:
    // The guided tutorial variant narrows these to the one control of its step.
    engine::GameObject* mNoTouchPanel = nullptr;
    engine::GameObject* mButtonPanel1 = nullptr;
    engine::GameObject* mButtonPanel2 = nullptr;
    engine::Button* mPositiveButton1 = nullptr;
    engine::Button* mPositiveButton2 = nullptr;
    engine::Button* mTenButton = nullptr;
    engine::Button* mHundredButton = nullptr;
    engine::Button* mNegativeButton2 = nullptr;
    engine::Button* mOptionButton = nullptr;
    engine::Text* mPositiveButtonMiniText = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials = nullptr;
    bool mIsProcessing = false;
    bool mIsLevelUpPanel = true;
};
