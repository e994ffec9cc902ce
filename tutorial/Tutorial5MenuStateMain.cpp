/*
 * Runs step 5 from its talk to the closing of the shop. The finish flag links the methods: entry
 * clears it, the shop's completion sets it, and the button obeys it.
 */
#include "tutorial/Tutorial5MenuStateMain.h"

#include "engine/core/Ref.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialGuidedDialogs.h"

namespace {

// The header's coin count, which the talk points at between its two marks.
constexpr float COIN_X = 600.0f;
constexpr float COIN_Y = 1050.0f;

} // namespace

Tutorial5MenuStateMain& Tutorial5MenuStateMain::Instance() {
    static Tutorial5MenuStateMain sinstance;
    return sinstance;
}

void Tutorial5MenuStateMain::Enter(MainMenuCtr& parent) {
    // The single instance outlives a menu, so a finish from an earlier run would otherwise keep
    // the shop button dead.
    mIsFinish = false;
    engine::Ref<MainMenuCtr> menu(parent);
    // Order matters: the first interrupt shows the hint on the coins, the second takes it away
    // before the hint for the shop button.
    std::vector<Action> interrupts{[this, menu] {
                                       if (MainMenuCtr* alive = menu.Get())
                                           mOnePointController.ShowAtCanvas(alive->GetViewParent(), COIN_X,
                                                                            COIN_Y);
                                   },
                                   [this] { mOnePointController.Dismiss(); }};
    // The hint then stands on the shop button.
    TalkThenPoint(parent, "5-2", 2.0f, 240.0f, 300.0f, std::move(interrupts));
}

void Tutorial5MenuStateMain::OnClickMainMenuButton6(MainMenuCtr& parent) {
    if (mIsFinish) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuidedDialogs::Get().ShowShopSelect(parent, [this, menu] {
        if (MainMenuCtr* alive = menu.Get()) OnFinishStep(*alive);
    });
}

void Tutorial5MenuStateMain::OnFinishStep(MainMenuCtr& parent) {
    // Set before the return begins, so another click cannot open the shop again.
    mIsFinish = true;
    CompleteThenReturn(parent, 5);
}
