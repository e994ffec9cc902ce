#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "foundation/TextManager.h"
#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
class AbstractPowerUpMenuDialogController;
class BaseData;

// What the level-up and rank-up dialogs share beyond their base.
namespace PowerUpDialogParts {

// The success-rate caption; "---" for a percent of 0 or below.
std::string SuccessRateText(float percent);

// Equipment: the correction-value button, members: the skill button; nothing for other kinds.
// `onEquip` and `onSkill` run on the tap.
void BindOptionButton(engine::Button* button, MenuDialogKind kind, std::function<void()> onEquip,
                      std::function<void()> onSkill);
bool HasOptionButton(MenuDialogKind kind);

// "sound_button", then the item's equipment detail under `parent`.
void ShowEquipDetail(BaseData& item, engine::GameObject& parent);
// "sound_button", then the member's skill under `parent`; nothing for an item that is no member.
void ShowMemberSkill(BaseData& item, engine::GameObject& parent);
// "sound_button", then a one-button message dialog under `parent`.
void ShowHelp(TextManager::KEY title, TextManager::KEY message, engine::GameObject& parent);

// Runs `write` (the drawn stock through CommitPowerUp and the item's own writes) in one database
// transaction. When it fails, both are rolled back, the cached stock is read again (its unwritten
// draws dropped) and `relist`
// runs (the listed items still hold their unwritten change) before the error goes on.
void CommitTogether(const std::function<void()>& write, const std::function<void()>& relist);

// One level-up step on the dialog's selected item; returns whether a run must stop (nothing
// could be paid, or the level reached the maximum). isUp tells whether the level rose; the new
// level stays in memory until the item is saved.
bool LevelUpStep(AbstractPowerUpMenuDialogController& dialog, bool& isUp);
// The drawn stock and the item's row together (CommitTogether, relisting the tab on a failure),
// then the special-item counter.
void CommitAndSave(AbstractPowerUpMenuDialogController& dialog, BaseData& item);
// Ends a tap or a run that raised `count` levels on the selected item: the writes, the level-up
// toast (the failure toast for 0) and the refreshed layout.
void FinishLevelUp(AbstractPowerUpMenuDialogController& dialog, int count);
// Up to `stepNum` level-up steps, one per frame, then FinishLevelUp once. `endRun` runs at the end,
// also when a step or the writes throw.
engine::Task RunLevelUpSteps(AbstractPowerUpMenuDialogController& dialog, int stepNum,
                             std::function<void()> endRun);

} // namespace PowerUpDialogParts
