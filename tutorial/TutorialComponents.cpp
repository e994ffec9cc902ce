#include "tutorial/TutorialComponents.h"

#include "battle/BattleCtrSelecter.h"
#include "engine/core/GameObject.h"
#include "tutorial/TutorialBattleCtr.h"

void RegisterTutorialComponents() {
    BattleCtrSelecter::SetTutorialCtrMaker(
        [](engine::GameObject& holder, const BattleCtr& wiring) -> BattleCtr& {
            auto& ctr = holder.AddComponent<TutorialBattleCtr>();
            BattleCtrSelecter::CopyWiring(wiring, ctr);
            return ctr;
        });
}
