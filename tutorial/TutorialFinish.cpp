/*
 * Ends the tutorial in two parts: Start writes the lasting result first, then a talk leads into a
 * chain in which the OK of one notice opens the next. The bonus is granted between the second and
 * third notices, and the last OK fades to the main menu. The callbacks up to the third notice hold
 * the scene's controller by reference, so it must live at least that long.
 */
#include "tutorial/TutorialFinish.h"

#include <functional>

#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"
#include "menu/base/AbstractBaseCtr.h"
#include "model/clock/TimeManager.h"
#include "tutorial/TutorialGuide.h"
#include "tutorial/TutorialReward.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using KEY = TextManager::KEY;

// The shared form of the four notices; onOk carries the chain on, so a notice without a next step
// in it would end the chain there.
void ShowFarewell(AbstractBaseCtr& parent, KEY title, KEY message, std::function<void()> onOk) {
    AudioManager::PlaySound(Define::SOUND_PINPON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(title));
    builder.SetMessage(TextManager::Get(message));
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), std::move(onOk));
    builder.SetSingleButton(true);
    builder.Show(parent.GetViewParent());
}

} // namespace

void TutorialFinish::Start(AbstractBaseCtr& parent) {
    // The finish date is the game clock's; without a running clock nothing is stamped at all.
    TimeManager* clock = TimeManager::Instance();
    // Checked before the first change, so a missing clock leaves the tutorial's state and the
    // player's row as they were.
    if (clock == nullptr)
        throw engine::GameError("TutorialFinish: no game clock to stamp the finish date with");
    parent.FinishTutorial();
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& row = table.GetData();
    row.stamina = Define::MAX_STAMINA_PT;
    row.tutorialFinishDate = clock->GetNowTime().ToString(TimeManager::TIME_MANAGE_FORMAT);
    // The row is a reference to the table's own data, so the edits are made in place; one Update
    // covers stamina and date together.
    table.Update(row);
    // The controller gets the same value so that its stamina agrees with the row.
    parent.SetStamina(Define::MAX_STAMINA_PT);
    Log::I("TutorialFinish: finished at " + row.tutorialFinishDate);
    TutorialGuide::Talk(parent.GetViewParent(), TALK, TALK_DELAY,
                        [&parent] { ShowTutorialFinishDialog1(parent); });
}

void TutorialFinish::ShowTutorialFinishDialog1(AbstractBaseCtr& parent) {
    ShowFarewell(parent, KEY::LABEL_TUTORIAL_FINISH_1, KEY::DESC_TUTORIAL_FINISH_1,
                 [&parent] { ShowTutorialFinishDialog2(parent); });
}

void TutorialFinish::ShowTutorialFinishDialog2(AbstractBaseCtr& parent) {
    ShowFarewell(parent, KEY::LABEL_TUTORIAL_FINISH_2, KEY::DESC_TUTORIAL_FINISH_2, [&parent] {
        // Granted on the press of OK, not when the notice appears, and before the third notice
        // opens.
        TutorialReward::GetFinishBonus(parent);
        ShowTutorialFinishDialog3(parent);
    });
}

void TutorialFinish::ShowTutorialFinishDialog3(AbstractBaseCtr& parent) {
    ShowFarewell(parent, KEY::LABEL_TUTORIAL_FINISH_3, KEY::DESC_TUTORIAL_FINISH_3,
                 [&parent] { ShowTutorialFinishDialog4(parent); });
}

void TutorialFinish::ShowTutorialFinishDialog4(AbstractBaseCtr& parent) {
    ShowFarewell(parent, KEY::LABEL_TUTORIAL_FINISH_4, KEY::DESC_TUTORIAL_FINISH_4, [] {
        if (FadeManager* fader = FadeManager::Instance())
            fader->LoadLevel(Define::SCENE_MAIN_MENU, FADE_SECONDS);
    });
}
