#pragma once

#include "menu/powerup/LevelUpDialogController.h"
#include "tutorial/GuidedDialog.h"
#include "tutorial/GuidedTabbedList.h"

// The level-up dialog as step 2 of the tutorial leads it: only one one-step press on the starter
// weapon is possible, the hint walks from its row to the button and, once the weapon shows a
// level, to the close button; closing then completes the step.
class TutorialLevelUpDialogController : public LevelUpDialogController {
public:
    // The equipment master the lesson raises.
    static constexpr int LESSON_MASTER_ID = 21;
    static constexpr const char* TALK = "2-4";
    // In the table: the first row.
    static constexpr float FIRST_ROW_X = 480.0f;
    static constexpr float FIRST_ROW_Y = -42.0f;

    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    bool IsHitTab() const { return mList.IsHitTab(); }
    // The dialog's own hint (not the one inside the table), or nullptr.
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void Dismiss() override;

private:
    void PointAt(const engine::Button* control) { mGuide.PointAt(GetGameObject(), control); }

    GuidedDialog mGuide;
    GuidedTabbedList mList{FIRST_ROW_X, FIRST_ROW_Y};
};
