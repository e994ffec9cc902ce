#pragma once

#include <cstdint>
#include <memory>

#include "app/settings/SettingDialogHost.h"
#include "foundation/BaseBehaviour.h"
#include "menu/base/AbstractCheckStaminaState.h"
#include "menu/base/OnClickFooterButtonListener.h"
#include "menu/base/OnClickHeaderButtonListener.h"
#include "menu/base/SlotSetDialogEventListener.h"
#include "model/clock/TimeManagerEventListener.h"
#include "model/combat/CharaStatusHolderListener.h"

namespace engine {
class Binder;
class GameObject;
} // namespace engine
class FooterPanel;
class HeaderPanel;

// Base of the play scenes' controllers (main menu and battle). It fills the scene's header and
// footer when the scene starts and receives their clicks, opens the dialogs behind the buttons
// both scenes share, follows the clock's stamina (and, in the menu, the character's status), picks
// the stamina rule of the scene and keeps the scene's tutorial flag. What pause, exit and the
// stage button do, where dialogs go and how slot changes touch the scene is the subclass's.
//
// Scene references: mHeaderPanelController, mFooterPanelController. A scene that does not wire
// them gets the shared bars "Prefabs/HeaderPanel" and "Prefabs/FooterPanel" placed under the
// controller's own object, so both play scenes carry one layout.
class AbstractBaseCtr : public BaseBehaviour,
                        public OnClickHeaderButtonListener,
                        public OnClickFooterButtonListener,
                        public TimeManagerEventListener,
                        public CharaStatusHolderListener,
                        public SlotSetDialogEventListener,
                        public SettingDialogHost {
public:
    static constexpr const char* HEADER_TEMPLATE = "Prefabs/HeaderPanel";
    static constexpr const char* FOOTER_TEMPLATE = "Prefabs/FooterPanel";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The scene's start routine; subclasses run this first.
    virtual void OnStart();

    bool IsStaminaInfinity() const;
    void CheckStaminaInfinity();
    bool IsTutorial() const override { return mIsTutorial; }
    void FinishTutorial() { mIsTutorial = false; }

    void SetLevel(int level);
    void SetExp(int64_t value, int64_t max);
    void SetCoin(int64_t value) override;
    void SetHpMax(int value);
    void SetMpMax(int value);
    void SetMpValue(int value);
    virtual void SetHpValue(int value);
    // -1 reaches the header while stamina is infinite.
    virtual void SetStamina(int value);
    void LevelUpAnimation();
    void SetEnableMaterialNumToastEffect(bool enable);

    bool IsMenuScene() const override = 0;
    BaseBehaviour& GetRequestRunner() override { return *this; }
    virtual engine::GameObject& GetViewParent() = 0;

    HeaderPanel& GetHeaderPanel() const { return *mHeaderPanelController; }
    FooterPanel& GetFooterPanel() const { return *mFooterPanelController; }

    void OnClickShareButton() override;
    void OnClickOptionButton() override {}
    void OnClickSettingButton() override;
    void OnClickStatusButton() override;
    void OnClickTalnetButton() override;
    void OnClickItemButton() override;
    void OnClickSlotButton() override;
    void OnClickAllSellButton() override;
    // The talent button while the tutorial runs (after its sound); nothing unless a scene says so.
    virtual void OnClickTalnetButtonInTutorial() {}

    void OnStaminaChange(int nowStamina) override;
    void OnChangedCharaStatus(const Status& status) override;

private:
    // The locked notice instead of a screen while the tutorial runs; true when it was shown.
    bool ShowBlockedInTutorial();

    HeaderPanel* mHeaderPanelController = nullptr;
    FooterPanel* mFooterPanelController = nullptr;
    std::unique_ptr<AbstractCheckStaminaState> mStaminaCheckState;
    bool mIsTutorial = false;
};
