/*
 * Shows the name dialog and stores the confirmed name. Show builds the dialog, attaches this step
 * to the dialog's own object and makes it the dialog's listener; the confirmed name then arrives
 * in OnInputText, which writes the game-state row and reports to the listener.
 */
#include "app/onboarding/DecideCharaNameDialogBuilder.h"

#include <utility>

#include "app/onboarding/InputCharaNameDialogBuilder.h"
#include "app/onboarding/InputCharaNameDialogController.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"

void DecideCharaNameDialogBuilder::Show(engine::GameObject& parent,
                                        ListenerHandle<FirstStartDialogEventListener> listener) {
    InputCharaNameDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_INPUT_CHARA_NAME));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_INPUT_CHARA_NAME));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK));
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RANDOM));
    builder.SetContentType(engine::ContentType::Standard);
    InputCharaNameDialogController& dialog = builder.Show(parent);
    auto& step = dialog.GetGameObject().AddComponent<DecideCharaNameDialogBuilder>();
    step.mListener = std::move(listener);
    // The step can be made only after the dialog exists, so it is set here on the controller and
    // not through the builder beforehand.
    dialog.SetListener(&step);
}

void DecideCharaNameDialogBuilder::OnInputText(const std::string& name) {
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& game = table.GetData();
    game.name = name;
    game.eachFlgs = std::to_string(Define::NoticeVersion);
    table.Update();
    // The row is updated first, so whoever hears OnFinish already finds the name stored.
    if (FirstStartDialogEventListener* listener = mListener.Get()) listener->OnFinish();
}
