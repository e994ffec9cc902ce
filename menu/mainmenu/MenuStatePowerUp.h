#pragma once

#include <memory>
#include <string>

#include "foundation/TextManager.h"
#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class NextLevelSpecInfoGetter;

// How the sub states open their power-up dialogs: the title is the button's caption followed by
// the state's suffix, and the adapter carries the dialog's rule.
namespace MenuStatePowerUp {

std::string Title(TextManager::KEY caption, TextManager::KEY suffix);

// `rule` outlives the dialog (the rules are stateless process-wide objects).
std::shared_ptr<BaseDataAdapter> WithRule(std::shared_ptr<BaseDataAdapter> adapter,
                                          const NextLevelSpecInfoGetter& rule);

void ShowLevelUp(engine::GameObject& parent, std::string title, MenuDialogKind kind,
                 std::shared_ptr<BaseDataAdapter> adapter);
void ShowGradeUp(engine::GameObject& parent, std::string title, std::shared_ptr<BaseDataAdapter> adapter);
void ShowRankUp(engine::GameObject& parent, std::string title, MenuDialogKind kind,
                std::shared_ptr<BaseDataAdapter> adapter);

} // namespace MenuStatePowerUp
