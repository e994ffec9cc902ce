/*
 * Guides two dialogs by overriding hooks of the ordinary ones and moving the hint in them. In the
 * recruitment, Start points at the button, GetRandomData replaces the draw with the lesson member
 * and saves the step, and OnShow and OnDismiss lead past the newcomer's dialog to the close
 * button. In the formation, pressing a slot makes the guide finishable and Unset takes that back.
 * Both controllers tell the guide of the close after the base's Dismiss, and the builders put them
 * on the ordinary templates.
 */
#include "tutorial/TutorialMemberDialogs.h"

#include <memory>

#include "data/MyDatabase.h"
#include "data/tables/master/MemberMasterTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/member/MemberEmploymentDialogBuilder.h"
#include "menu/member/MemberFormationDialogBuilder.h"
#include "menu/member/NewMemberDialogController.h"
#include "model/items/BaseData.h"
#include "model/items/MemberDataAdapter.h"
#include "ui/UiTemplate.h"

ENGINE_REGISTER_COMPONENT(TutorialMemberEmploymentDialogController);
ENGINE_REGISTER_COMPONENT(TutorialMemberFormationDialogController);

// ---- recruitment ----

void TutorialMemberEmploymentDialogController::Start() {
    MemberEmploymentDialogController::Start();
    mGuide.PointAt(GetGameObject(), mNormalButton);
}

MemberMasterData TutorialMemberEmploymentDialogController::GetRandomData() {
    mGuide.DismissOnePoint();
    std::optional<MemberMasterData> first =
        MyDatabase::Require<MemberMasterTable>().SelectFromPrimaryKey(LESSON_MEMBER_ID);
    // Thrown before MarkDoneAndSave, so a missing master row leaves the step unsaved.
    if (!first) throw engine::GameError("TutorialMemberEmploymentDialogController: no member 1");
    // Disabled once the lesson's draw is made, to keep the button from starting a second one.
    if (mNormalButton != nullptr) mNormalButton->SetInteractable(false);
    // Saved before the member is written, so an app stop from here on books the step's reward.
    mGuide.MarkDoneAndSave();
    return *first;
}

void TutorialMemberEmploymentDialogController::OnShow() {
    for (auto* newcomer : GetGameObject().GetComponentsInChildren<NewMemberDialogController>()) {
        // GetRandomData took the hint away; without a child at this path it stays away until
        // OnDismiss.
        if (engine::GameObject* ok = newcomer->GetGameObject().Find("Panel/MainPanel/PositiveButton"))
            mGuide.PointAt(GetGameObject(), *ok);
    }
}

void TutorialMemberEmploymentDialogController::OnDismiss() {
    mGuide.PointAt(GetGameObject(), mNegativeButton);
}

void TutorialMemberEmploymentDialogController::Dismiss() {
    MemberEmploymentDialogController::Dismiss();
    mGuide.OnClose();
}

TutorialMemberEmploymentDialogController& TutorialMemberEmploymentDialogBuilder::Show(
    engine::GameObject& parent, GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialMemberEmploymentDialogController>(
        MemberEmploymentDialogBuilder::TEMPLATE, parent, {MemberEmploymentDialogBuilder::CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // Null when SetMenuController was not called on the builder.
    controller.SetMenuController(mCtr);
    controller.SetAction(std::move(action));
    return controller;
}

// ---- formation ----

void TutorialMemberFormationDialogController::OnInitAllView() {
    MemberFormationDialogController::OnInitAllView();
    mList.OnInitAllView(*this, mGuide, TALK);
}

void TutorialMemberFormationDialogController::OnSetView(BaseData& data) {
    MemberFormationDialogController::OnSetView(data);
    // Rows move the hint only after the list's tab was hit and while the guide is not finishable;
    // Unset clears that state, so the hints resume.
    if (!mList.IsHitTab() || mGuide.IsFinishAble()) return;
    if (data.GetMasterId() != LESSON_MEMBER_ID) {
        mGuide.DismissOnePoint();
        ShowOnePointInTableView(FIRST_ROW_X, FIRST_ROW_Y);
        return;
    }
    DismissOnePointInTableView();
    // Without a slot the next move is the set button; with one it is closing the dialog.
    PointAt(data.GetSlotId() == Define::NO_SLOT ? &GetSetUnsetButton() : mNegativeButton);
}

void TutorialMemberFormationDialogController::OnClickSetUnsetButton() {
    // Read before the base handles the click, so the choice rests on the slot the member had when
    // the button was pressed. For a member already in a slot the hint is left to Unset.
    if (IsSelected() && GetSelectedItemData().GetSlotId() == Define::NO_SLOT && GetSlotButtonNum() > 0)
        PointAt(&GetSlotButton(GetSlotButtonStartIndex()));
    MemberFormationDialogController::OnClickSetUnsetButton();
}

void TutorialMemberFormationDialogController::OnClickSlotButton(int index) {
    MemberFormationDialogController::OnClickSlotButton(index);
    // Whichever slot is pressed counts for the lesson: the index matters to the base alone.
    mGuide.SetFinishAble(true);
    PointAt(mNegativeButton);
}

void TutorialMemberFormationDialogController::Unset(BaseData& data) {
    MemberFormationDialogController::Unset(data);
    // Closing now must not complete the step, and OnSetView, which stops at a finishable guide,
    // can point again.
    mGuide.SetFinishAble(false);
    mGuide.DismissOnePoint();
    ShowOnePointInTableView(FIRST_ROW_X, FIRST_ROW_Y);
}

void TutorialMemberFormationDialogController::Dismiss() {
    MemberFormationDialogController::Dismiss();
    mGuide.OnClose();
}

TutorialMemberFormationDialogController& TutorialMemberFormationDialogBuilder::Show(
    engine::GameObject& parent, GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialMemberFormationDialogController>(
        MemberFormationDialogBuilder::TEMPLATE, parent, {MemberFormationDialogBuilder::CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::MEMBER});
    controller.SetDataAdapter({std::make_shared<MemberDataAdapter>()});
    controller.SetAction(std::move(action));
    return controller;
}
