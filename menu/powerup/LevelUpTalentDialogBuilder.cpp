#include "menu/powerup/LevelUpTalentDialogBuilder.h"

#include <memory>

#include "foundation/TextManager.h"
#include "menu/powerup/LevelUpTalentDialogController.h"
#include "model/growth/GetInfoAboutLevelUpTalent.h"
#include "model/items/TalentDataAdapter.h"
#include "ui/UiTemplate.h"

LevelUpTalentDialogController& LevelUpTalentDialogBuilder::Show(engine::GameObject& parent) const {
    // The rule holds no state; the adapter keeps a plain pointer to it for the dialog's life.
    static const GetInfoAboutLevelUpTalent sRule;
    auto& controller =
        UiTemplate::PlaceWith<LevelUpTalentDialogController>("Prefabs/LevelUpTalentDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(TextManager::Get(TextManager::KEY::LABEL_TITLE_TALENT));
    controller.SetKind({MenuDialogKind::TALENT});
    auto adapter = std::make_shared<TalentDataAdapter>();
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    controller.SetDataAdapter({adapter});
    return controller;
}
