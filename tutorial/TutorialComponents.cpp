/*
 * Registers a maker that puts the tutorial battle's controller on a given holder, and names the
 * hub as the main menu's first state.
 */
#include "tutorial/TutorialComponents.h"

#include "battle/BattleCtrSelecter.h"
#include "engine/core/GameObject.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialBattleCtr.h"

void RegisterTutorialComponents() {
    BattleCtrSelecter::SetTutorialCtrMaker(
        [](engine::GameObject& holder, const BattleCtr& wiring) -> BattleCtr& {
            auto& ctr = holder.AddComponent<TutorialBattleCtr>();
            // The fresh component takes over the wiring of the controller passed in before the
            // caller gets it.
            BattleCtrSelecter::CopyWiring(wiring, ctr);
            return ctr;
        });
    // While the tutorial runs, the main menu opens in its hub.
    MainMenuCtr::SetTutorialFirstState(&TutorialAllMenuStateMain::Instance());
}
