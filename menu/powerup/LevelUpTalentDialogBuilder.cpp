/*
 * Places the talent template and gives the dialog its title, kind and a new adapter over the
 * talents. One static rule serves every dialog, while each Configure call makes its own adapter.
 */
#include "menu/powerup/LevelUpTalentDialogBuilder.h"

#include <memory>

#include "foundation/TextManager.h"
#include "menu/powerup/LevelUpTalentDialogController.h"
#include "model/growth/GetInfoAboutLevelUpTalent.h"
#include "model/items/TalentDataAdapter.h"
#include "ui/UiTemplate.h"

LevelUpTalentDialogController& LevelUpTalentDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<LevelUpTalentDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    Configure(controller);
    return controller;
}

void LevelUpTalentDialogBuilder::Configure(LevelUpTalentDialogController& controller) {
    // The rule holds no state; the adapter keeps a plain pointer to it for the dialog's life.
    static const GetInfoAboutLevelUpTalent sRule;
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(TextManager::Get(TextManager::KEY::LABEL_TITLE_TALENT));
    controller.SetKind({MenuDialogKind::TALENT});
    auto adapter = std::make_shared<TalentDataAdapter>();
    // The rule is attached before the adapter is handed over, so the dialog does not receive an
    // adapter that lacks it.
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    controller.SetDataAdapter({adapter});
}
