#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "menu/base/AbstractBaseCtr.h"
#include "menu/mainmenu/MainMenuAnimationManager.h"
#include "menu/mainmenu/MainMenuButtonManager.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class AbstractMenuState;
class NoButtonDialogController;

// The main menu scene's controller. The current menu state decides what the six panel buttons say
// and do; the menu slides between its top panel and its sub panel as the state asks, and ignores
// panel, back, exit and stage clicks while it slides. At start it shows the stamina-refill and
// double-get buttons, the new-quest mark and, at most once each, the update notice and one of the
// other start-up notices. Every dialog of the scene goes under the view parent.
// Scene references: mViewParent, mBackground (with the animation and button managers),
// mChatacter, mStaminaButton, mDoubleGetButton, mNewMark; the header and footer as the base says.
class MainMenuCtr : public AbstractBaseCtr,
                    public OnClickMainMenuButtonListener,
                    public MainMenuAnimationManagerEventListener {
public:
    // The full-body pictures the menu draws from at each start.
    static constexpr int CHARACTER_IMAGES[] = {1, 2, 5, 8, 9, 10};
    static constexpr float REVIEW_TALK_DELAY = 1.3f;
    static constexpr float REVIEW_THANKS_TALK_DELAY = 1.0f;
    // The review request waits until this dungeon is released.
    static constexpr int REVIEW_DUNGEON_ID = 6;

    void Bind(engine::Binder& binder) override;
    void OnStart() override;

    // The state the menu opens with while the tutorial runs; the tutorial library sets its hub
    // (not owned, a process-wide state). Until then, or after nullptr, a stand-in that says so.
    static void SetTutorialFirstState(AbstractMenuState* state);
    static AbstractMenuState& GetTutorialFirstState();

    // Makes `state` current: the old state's Exit, then the new one's Enter, then the panel the
    // state asks for, filled from it. The same state again runs its Exit and Enter again. Null is ignored.
    void NextState(AbstractMenuState* state);
    void NextState(AbstractMenuState& state) { NextState(&state); }
    AbstractMenuState* GetState() const { return mState; }
    void ShowPanel1();
    void ShowPanel2();
    void ChangeCharacterImage(int face);
    void ShowNoButtonDialog();
    void DismissNoButtonDialog();
    void DismissNewMark();
    bool IsAnimation() const { return mIsAnimation; }

    void SetStamina(int value) override;
    bool IsMenuScene() const override { return true; }
    engine::GameObject& GetViewParent() override { return *mViewParent; }
    void OnClickPauseButton() override {}
    void OnClickExitButton() override;
    void OnClickStageButton() override;
    bool IsChangeableSlot(int, int) override { return true; }
    void OnSkillChanged(int, const std::optional<SkillChipTransactionData>&) override {}
    void OnItemChanged(int, const std::optional<ItemChipTransactionData>&) override {}
    void OnClickTalnetButtonInTutorial() override;

    void OnClickMainMenuButton1() override;
    void OnClickMainMenuButton2() override;
    void OnClickMainMenuButton3() override;
    void OnClickMainMenuButton4() override;
    void OnClickMainMenuButton5() override;
    void OnClickMainMenuButton6() override;
    void OnClickMainMenuButtonBack() override;
    void OnClickStaminaButton();
    void OnClickBonusButton();
    void OnClickDoubleGetButton();
    void OnFinishSlideAnimation() override;

    engine::Button& GetStaminaButton() const { return *mStaminaButton; }
    engine::Button& GetDoubleGetButton() const { return *mDoubleGetButton; }
    engine::GameObject& GetNewMark() const { return *mNewMark; }
    engine::Image& GetCharacterImage() const { return *mChatacter; }
    MainMenuButtonManager& GetButtonManager() const { return *mButtonManager; }

private:
    void NormalDisplay();
    void ShowUpdateNotice();
    void ShowReviewRequest();

    engine::GameObject* mViewParent = nullptr;
    engine::GameObject* mBackground = nullptr;
    engine::Image* mChatacter = nullptr;
    engine::Button* mStaminaButton = nullptr;
    engine::Button* mDoubleGetButton = nullptr;
    MainMenuAnimationManager* mAnimationManager = nullptr;
    MainMenuButtonManager* mButtonManager = nullptr;
    AbstractMenuState* mState = nullptr;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
    bool mIsAnimation = false;
    engine::GameObject* mNewMark = nullptr;
};
