/*
 * Writes a skill's icon, name and two spec lines directly into the bound widgets, and wires the
 * close button in Start. Bind has to resolve the references first, since both SetData and Start
 * dereference them.
 */
#include "menu/detail/MemberSkillDialogController.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"

ENGINE_REGISTER_COMPONENT(MemberSkillDialogController);

void MemberSkillDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("icon", mIcon);
    binder.Ref("specs", mSpecs);
    binder.Ref("negativeButton", mNegativeButton);
}

void MemberSkillDialogController::Start() {
    SetButtonRule(*mNegativeButton, TextManager::Get(TextManager::KEY::LABEL_CLOSE), Define::SOUND_CANCEL,
                  nullptr);
}

void MemberSkillDialogController::SetData(int iconId, const std::string& skillName,
                                          const std::string& mainSpec, const std::string& coolTime) {
    // The picture comes from the skill chip icons, so iconId has to be an id that lookup knows.
    mIcon->SetSprite(ResourceManager::GetSkillChipIcon(iconId));
    mSpecs->SetLabel(skillName);
    // The order is fixed: the main spec is the first entry and the cool time the second.
    mSpecs->SetView(std::vector<std::string>{mainSpec, coolTime});
}
