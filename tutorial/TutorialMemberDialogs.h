#pragma once

#include <string>

#include "menu/member/MemberEmploymentDialogController.h"
#include "menu/member/MemberFormationDialogController.h"
#include "tutorial/GuidedDialog.h"
#include "tutorial/GuidedTabbedList.h"

class AbstractBaseCtr;

// Step 4 of the tutorial, first part: the recruitment always brings the first member, and the
// hint walks from the recruitment button to the newcomer's OK and on to the close button.
class TutorialMemberEmploymentDialogController : public MemberEmploymentDialogController {
public:
    static constexpr int LESSON_MEMBER_ID = 1;

    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void Start() override;
    MemberMasterData GetRandomData() override;
    void OnShow() override;
    void OnDismiss() override;
    void Dismiss() override;

private:
    GuidedDialog mGuide;
};

// Step 4, second part: the first member goes into a party slot; taking it out again undoes the
// step until it is placed once more.
class TutorialMemberFormationDialogController : public MemberFormationDialogController {
public:
    static constexpr const char* TALK = "4-5";
    static constexpr int LESSON_MEMBER_ID = 1;
    static constexpr float FIRST_ROW_X = 420.0f;
    static constexpr float FIRST_ROW_Y = -42.0f;

    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    bool IsHitTab() const { return mList.IsHitTab(); }
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void OnClickSetUnsetButton() override;
    void OnClickSlotButton(int index) override;
    void Unset(BaseData& data) override;
    void Dismiss() override;

private:
    void PointAt(const engine::Button* control) { mGuide.PointAt(GetGameObject(), control); }

    GuidedDialog mGuide;
    GuidedTabbedList mList{FIRST_ROW_X, FIRST_ROW_Y};
};

class TutorialMemberEmploymentDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    // Not owned.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    TutorialMemberEmploymentDialogController& Show(engine::GameObject& parent,
                                                   GuidedDialog::Action action) const;

private:
    std::string mTitle;
    AbstractBaseCtr* mCtr = nullptr;
};

class TutorialMemberFormationDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    TutorialMemberFormationDialogController& Show(engine::GameObject& parent,
                                                  GuidedDialog::Action action) const;

private:
    std::string mTitle;
};
