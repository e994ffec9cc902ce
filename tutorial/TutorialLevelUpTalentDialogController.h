#pragma once

#include <memory>

#include "menu/powerup/LevelUpTalentDialogController.h"
#include "tutorial/GuidedDialog.h"

// The talent dialog as step 3 of the tutorial leads it: HP, then STR, then VIT, one level each, the
// one-level button usable only on the talent of the current phase. A talent raised earlier is
// passed over when its row is shown; VIT with a level completes the step when the dialog closes.
class TutorialLevelUpTalentDialogController : public LevelUpTalentDialogController {
public:
    static constexpr const char* TALK = "3-3";
    static constexpr int HP_TALENT = 1;
    static constexpr int STR_TALENT = 3;
    static constexpr int VIT_TALENT = 4;
    // Rows of the talent list, one talent per row in master order, 120 units apart: HP is the first
    // row, STR the third and VIT the fourth.
    static constexpr float ROW_X = 256.0f;
    static constexpr float HP_ROW_Y = -42.0f;
    static constexpr float STR_ROW_Y = -282.0f;
    static constexpr float VIT_ROW_Y = -402.0f;

    // One phase of the lesson: what showing a talent does while it is the current one.
    class AbsSetViewState {
    public:
        virtual ~AbsSetViewState() = default;
        virtual void OnSetView(TutorialLevelUpTalentDialogController& ctr, BaseData& data) = 0;
        // The talent this phase raises.
        virtual int Talent() const = 0;
    };
    class HpState;
    class StrState;
    class VitState;

    TutorialLevelUpTalentDialogController();

    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    // The talent of the current phase.
    int GetPhaseTalent() const { return mState->Talent(); }
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void Dismiss() override;

private:
    // The talent of the phase is shown at level 0: point at the one-level button and free it.
    void PointAtPowerUp();
    // Another row is shown: point back at the phase's row.
    void PointAtRow(float y);
    void NextPhase(std::unique_ptr<AbsSetViewState> next, float rowY);
    void PointAt(const engine::Button* control) { mGuide.PointAt(GetGameObject(), control); }

    GuidedDialog mGuide;
    std::unique_ptr<AbsSetViewState> mState;
    // A phase change replaces mState while its own OnSetView runs; the old one lives until then.
    std::unique_ptr<AbsSetViewState> mRetired;
};
