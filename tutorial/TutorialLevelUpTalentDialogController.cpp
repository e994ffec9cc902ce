/*
 * Leads the player through raising three talents with a small state machine: mState holds the
 * current phase, and OnSetView passes it the row being shown. The phase compares the row's talent
 * and level with its own and then points at its row, frees the one-level button or moves on. Hints
 * come in two kinds, the guide's on buttons and the table's on rows, and a switch to one dismisses
 * the other.
 */
#include "tutorial/TutorialLevelUpTalentDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(TutorialLevelUpTalentDialogController);

class TutorialLevelUpTalentDialogController::VitState : public AbsSetViewState {
public:
    int Talent() const override { return VIT_TALENT; }
    void OnSetView(TutorialLevelUpTalentDialogController& ctr, BaseData& data) override {
        if (data.GetItemId() != VIT_TALENT) {
            // Once the guide is finishable, looking at other rows leaves the hint where it is.
            if (!ctr.mGuide.IsFinishAble()) ctr.PointAtRow(VIT_ROW_Y);
            return;
        }
        if (data.Level() == 0) {
            ctr.PointAtPowerUp();
            return;
        }
        ctr.mGuide.MarkDoneAndSave();
        ctr.DismissOnePointInTableView();
        ctr.PointAt(ctr.mNegativeButton);
    }
};

class TutorialLevelUpTalentDialogController::StrState : public AbsSetViewState {
public:
    int Talent() const override { return STR_TALENT; }
    void OnSetView(TutorialLevelUpTalentDialogController& ctr, BaseData& data) override {
        if (data.GetItemId() != STR_TALENT) {
            ctr.PointAtRow(STR_ROW_Y);
        } else if (data.Level() == 0) {
            ctr.PointAtPowerUp();
        } else {
            // A level above 0 is enough, whether gained now or before. VitState is first asked at
            // the next OnSetView, so one call moves at most one phase.
            ctr.NextPhase(std::make_unique<VitState>(), VIT_ROW_Y);
        }
    }
};

class TutorialLevelUpTalentDialogController::HpState : public AbsSetViewState {
public:
    int Talent() const override { return HP_TALENT; }
    void OnSetView(TutorialLevelUpTalentDialogController& ctr, BaseData& data) override {
        if (data.GetItemId() != HP_TALENT) {
            ctr.PointAtRow(HP_ROW_Y);
        } else if (data.Level() == 0) {
            ctr.PointAtPowerUp();
        } else {
            ctr.NextPhase(std::make_unique<StrState>(), STR_ROW_Y);
        }
    }
};

TutorialLevelUpTalentDialogController::TutorialLevelUpTalentDialogController()
    : mState(std::make_unique<HpState>()) {}

void TutorialLevelUpTalentDialogController::OnInitAllView() {
    LevelUpTalentDialogController::OnInitAllView();
    // Past HP, NextPhase has already put the hint on a later row, and the end of the talk would
    // pull it back to the first.
    if (mState->Talent() != HP_TALENT) return;
    // The talk lives under the dialog, so a dialog closed during it never hears its end.
    TutorialGuide::Talk(GetGameObject(), TALK, 1.0f, [this] { ShowOnePointInTableView(ROW_X, HP_ROW_Y); });
}

void TutorialLevelUpTalentDialogController::OnSetView(BaseData& data) {
    LevelUpTalentDialogController::OnSetView(data);
    // Both buttons are off at each showing unless the phase frees the first one through
    // PointAtPowerUp.
    mPositiveButton->SetInteractable(false);
    mTenButton->SetInteractable(false);
    mState->OnSetView(*this, data);
    mRetired.reset();
}

void TutorialLevelUpTalentDialogController::PointAtPowerUp() {
    DismissOnePointInTableView();
    PointAt(mPositiveButton);
    mPositiveButton->SetInteractable(true);
}

void TutorialLevelUpTalentDialogController::PointAtRow(float y) {
    mGuide.DismissOnePoint();
    ShowOnePointInTableView(ROW_X, y);
}

void TutorialLevelUpTalentDialogController::NextPhase(std::unique_ptr<AbsSetViewState> next, float rowY) {
    mGuide.DismissOnePoint();
    ShowOnePointInTableView(ROW_X, rowY);
    // Parked before mState is assigned, since the assignment would otherwise destroy the phase
    // whose OnSetView called this.
    mRetired = std::move(mState);
    mState = std::move(next);
}

void TutorialLevelUpTalentDialogController::Dismiss() {
    LevelUpTalentDialogController::Dismiss();
    mGuide.OnClose();
}
