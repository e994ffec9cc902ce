/*
 * Places the skill dialog under the parent, then hands its controller the stored values. SetData
 * writes straight to the bound widgets, so it has to follow the placement.
 */
#include "menu/detail/MemberSkillDialogBuilder.h"

#include "foundation/TextManager.h"
#include "menu/detail/MemberSkillDialogController.h"
#include "ui/UiTemplate.h"

MemberSkillDialogController& MemberSkillDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<MemberSkillDialogController>("Prefabs/MemberSkillDialog", parent);
    controller.SetBase(controller.GetGameObject());
    // The title is a fixed label; the skill's own name is shown inside the dialog through SetData.
    controller.SetTitle(TextManager::Get(TextManager::KEY::LABEL_SKILL_DATA));
    controller.SetData(mIconId, mSkillName, mMainSpec, mCoolTime);
    return controller;
}
