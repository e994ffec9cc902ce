#include "tutorial/TutorialQuestSelectDialogBuilder.h"

#include "menu/mainmenu/PendingDialog.h"

void TutorialQuestSelectDialogBuilder::Show(engine::GameObject&, Action) {
    ShowPendingDialog("TutorialQuestSelectDialogBuilder", "チュートリアルクエスト");
}
