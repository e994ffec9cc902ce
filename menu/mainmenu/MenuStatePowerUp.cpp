/*
 * Turns a title, a dialog kind and a data adapter into an open power-up dialog. A sub state
 * composes the title with Title(), attaches a rule to its adapter with WithRule() where the dialog
 * needs one, and passes both to one of the Show functions. Each Show function uses a local
 * builder, so nothing is kept here between calls.
 */
#include "menu/mainmenu/MenuStatePowerUp.h"

#include "menu/powerup/GradeUpDialogBuilder.h"
#include "menu/powerup/LevelUpDialogBuilder.h"
#include "menu/powerup/RankUpDialogBuilder.h"
#include "model/items/BaseDataAdapter.h"

namespace MenuStatePowerUp {

std::string Title(TextManager::KEY caption, TextManager::KEY suffix) {
    return TextManager::Get(caption) + TextManager::Get(suffix);
}

std::shared_ptr<BaseDataAdapter> WithRule(std::shared_ptr<BaseDataAdapter> adapter,
                                          const NextLevelSpecInfoGetter& rule) {
    // The rule is handed over by address, so a temporary must not be passed as `rule`. The adapter
    // is changed in place and the same pointer is returned, which lets the call sit inside an
    // argument list.
    adapter->SetIGetInfoAboutPowerUp(&rule);
    return adapter;
}

void ShowLevelUp(engine::GameObject& parent, std::string title, MenuDialogKind kind,
                 std::shared_ptr<BaseDataAdapter> adapter) {
    LevelUpDialogBuilder builder;
    builder.SetTitle(std::move(title));
    builder.SetKind(kind);
    builder.SetDataAdapter(std::move(adapter));
    builder.Show(parent);
}

// Takes no kind, unlike the other two: this builder is given just a title and an adapter.
void ShowGradeUp(engine::GameObject& parent, std::string title, std::shared_ptr<BaseDataAdapter> adapter) {
    GradeUpDialogBuilder builder;
    builder.SetTitle(std::move(title));
    builder.SetDataAdapter(std::move(adapter));
    builder.Show(parent);
}

void ShowRankUp(engine::GameObject& parent, std::string title, MenuDialogKind kind,
                std::shared_ptr<BaseDataAdapter> adapter) {
    RankUpDialogBuilder builder;
    builder.SetTitle(std::move(title));
    builder.SetKind(kind);
    builder.SetDataAdapter(std::move(adapter));
    builder.Show(parent);
}

} // namespace MenuStatePowerUp
