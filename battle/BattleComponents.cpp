/*
 * Ties component names to C++ types in the engine's registry, so that data which names a component
 * as text can be matched to its class. The function keeps no state of its own, and the names must
 * be registered before the first of them is looked up.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleCtr.h"
#include "battle/BattleCtrSelecter.h"
#include "battle/buttons/CooltimeButtonController.h"
#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/drop/DropAnimation.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "battle/views/ShakeController.h"
#include "battle/views/StateCell.h"
#include "battle/views/StatePanelController.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/ToastAreaController.h"

void RegisterBattleComponents() {
    // Each string must equal the name used in the scene and template data, letter for letter.
    // Renaming a class in C++ does not require a new string, but changing a string requires
    // changing that data too.
    engine::ComponentRegistry::Register<BattleCtr>("BattleCtr");
    engine::ComponentRegistry::Register<BattleCtrSelecter>("BattleCtrSelecter");
    engine::ComponentRegistry::Register<PartyActorController>("PartyActorController");
    engine::ComponentRegistry::Register<EnemyActorController>("EnemyActorController");
    engine::ComponentRegistry::Register<MemberActorController>("MemberActorController");
    engine::ComponentRegistry::Register<ShakeController>("ShakeController");
    engine::ComponentRegistry::Register<StatePanelController>("StatePanelController");
    engine::ComponentRegistry::Register<StateCell>("StateCell");
    engine::ComponentRegistry::Register<CooltimeButtonController>("CooltimeButtonController");
    engine::ComponentRegistry::Register<SkillButtonController>("SkillButtonController");
    engine::ComponentRegistry::Register<ItemButtonController>("ItemButtonController");
    engine::ComponentRegistry::Register<DropAnimation>("DropAnimation");
    engine::ComponentRegistry::Register<ToastAreaController>("ToastAreaController");
}
