/*
 * Drives the header and footer bars shared by the game's screens and answers their buttons.
 * Start-up obtains both panels, registers for clock and character status changes, and fills the
 * bars from the saved game record and the current status. Later changes arrive through the
 * listener callbacks and pass through the same setters as the first values. Button handlers log,
 * play the button sound and then open a dialog or start sharing; during the tutorial most dialogs
 * are held back.
 */
#include "menu/base/AbstractBaseCtr.h"

#include <utility>
#include <vector>

#include "app/settings/SettingDialogBuilder.h"
#include "app/share/TweetManager.h"
#include "data/MyDatabase.h"
#include "data/Status.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "menu/base/PlayDialogFactory.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/ItemChipAlreadyCreatedDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/OtherItemDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "ui/TutorialBlockDialogBuilder.h"
#include "ui/UiTemplate.h"

void AbstractBaseCtr::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mHeaderPanelController", mHeaderPanelController);
    binder.Ref("mFooterPanelController", mFooterPanelController);
}

// Panels already set through Bind are kept; a missing one is created from its template under this
// object. OnStart and the setters use both pointers without a check, so this has to run before
// them.
void AbstractBaseCtr::Awake() {
    if (mHeaderPanelController == nullptr)
        mHeaderPanelController = &UiTemplate::PlaceWith<HeaderPanel>(HEADER_TEMPLATE, GetGameObject());
    if (mFooterPanelController == nullptr)
        mFooterPanelController = &UiTemplate::PlaceWith<FooterPanel>(FOOTER_TEMPLATE, GetGameObject());
}

void AbstractBaseCtr::Start() { OnStart(); }

void AbstractBaseCtr::OnStart() {
    // The bars start before their values arrive, so that the first face is the HP ratio's.
    mHeaderPanelController->StartPanel();
    mFooterPanelController->StartPanel();

    const bool isMenu = IsMenuScene();
    // Must come before SetStamina below, which asks the state chosen here whether to show a number
    // or the infinite mark.
    CheckStaminaInfinity();
    if (TimeManager* clock = TimeManager::Instance()) clock->AddListener(*this);
    mHeaderPanelController->SetOnClickHeaderButtonListener(this);
    mHeaderPanelController->SetScene(isMenu);

    GameTransactionTable* table = MyDatabase::Instance().GetGameTransactionTable();
    // Level, experience, stamina and tutorial state all come from this record, so the screen
    // cannot be filled without it.
    if (table == nullptr) throw engine::GameError("AbstractBaseCtr: the game database is not open");
    const GameTransactionData& data = table->GetData();
    SetLevel(data.level);
    if (LevelManager::IsLevelCap(data.level)) {
        // At the level cap there is no next level to count towards, so -1 for both values takes
        // the place of real amounts.
        SetExp(-1, -1);
    } else {
        SetExp(data.GetHaveExp(), LevelManager::GetNextLevelExp(data.level));
    }
    SetStamina(data.stamina);
    // An empty finish date means the tutorial is still running. The flag is taken from the record
    // here, and the button handlers test the flag rather than the record.
    mIsTutorial = data.tutorialFinishDate.empty();
    SetCoin(HaveItemNum(Define::DB_EX_ITEM_ID_GOLD_COIN));

    // Status changes are followed in menu scenes only; elsewhere the bars keep the values set just
    // below until someone calls the setters.
    if (IsMenuScene()) CharaStatusHolder::AddEventListener(this);
    const Status status = CharaStatusHolder::GetStatus();
    // The same figure serves as maximum and current value, so a status with 120 HP starts as 120
    // of 120. MP is treated alike.
    SetHpMax(status.hp);
    SetHpValue(status.hp);
    SetMpMax(status.mp);
    SetMpValue(status.mp);

    mFooterPanelController->SetOnClickFooterButtonListener(this);
    mFooterPanelController->ChangeViewStageButton(isMenu);
}

// Undoes the registrations made in OnStart, so that neither source keeps calling a disabled
// screen. The clock is looked up again because it may not exist at this point.
void AbstractBaseCtr::OnDisable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveListener(*this);
    CharaStatusHolder::RemoveEventListener(this);
}

bool AbstractBaseCtr::IsStaminaInfinity() const {
    // Before CheckStaminaInfinity has chosen a state, stamina counts as limited.
    return mStaminaCheckState != nullptr && mStaminaCheckState->IsStaminaInfinity();
}

// Picks the rule for unlimited stamina, the start-dash one while its days last and the normal one
// otherwise, and runs its check at once. Each call replaces the previous state, so the choice can
// change when the period ends.
void AbstractBaseCtr::CheckStaminaInfinity() {
    if (StartDashCheckStaminaState::InDays()) {
        mStaminaCheckState = std::make_unique<StartDashCheckStaminaState>();
    } else {
        mStaminaCheckState = std::make_unique<NormalCheckStaminaState>();
    }
    mStaminaCheckState->CheckStaminaInfinity();
}

void AbstractBaseCtr::SetLevel(int level) { mHeaderPanelController->SetLevel(level); }
void AbstractBaseCtr::SetExp(int64_t value, int64_t max) { mHeaderPanelController->SetExp(value, max); }
void AbstractBaseCtr::SetCoin(int64_t value) { mHeaderPanelController->SetCoin(value); }
void AbstractBaseCtr::SetHpMax(int value) { mHeaderPanelController->SetHpMax(value); }
void AbstractBaseCtr::SetMpMax(int value) { mHeaderPanelController->SetMpMax(value); }
void AbstractBaseCtr::SetMpValue(int value) { mHeaderPanelController->SetMpValue(value); }
void AbstractBaseCtr::SetHpValue(int value) { mHeaderPanelController->SetHpValue(value); }

void AbstractBaseCtr::SetStamina(int value) {
    // -1 tells the header that stamina is infinite; the real value is not passed on in that case.
    mHeaderPanelController->SetStamina(IsStaminaInfinity() ? -1 : value);
}

void AbstractBaseCtr::LevelUpAnimation() { mHeaderPanelController->LevelUpAnimation(); }

void AbstractBaseCtr::SetEnableMaterialNumToastEffect(bool enable) {
    mFooterPanelController->SetEnableMaterialNumToastEffect(enable);
}

// Returns true when the click has been dealt with by the block dialog; the calling handler must
// then return without opening its own.
bool AbstractBaseCtr::ShowBlockedInTutorial() {
    if (!mIsTutorial) return false;
    TutorialBlockDialogBuilder::Show(GetViewParent());
    return true;
}

// Sharing and settings do not ask for the tutorial state, so both also work while it runs.
void AbstractBaseCtr::OnClickShareButton() {
    Log::I("OnClickShareButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TweetManager::ShareScreenshot();
}

void AbstractBaseCtr::OnClickSettingButton() {
    Log::I("OnClickSettingButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SettingDialogBuilder::Show(*this, GetViewParent());
}

void AbstractBaseCtr::OnClickStatusButton() {
    Log::I("OnClickStatusButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (ShowBlockedInTutorial()) return;
    PlayDialogFactory::Get().ShowStatusDialog(GetViewParent());
}

void AbstractBaseCtr::OnClickTalnetButton() {
    Log::I("OnClickTalnetButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // This button has its own tutorial step instead of the block dialog used by the others.
    if (mIsTutorial) {
        OnClickTalnetButtonInTutorial();
        return;
    }
    PlayDialogFactory::Get().ShowLevelUpTalentDialog(GetViewParent());
}

void AbstractBaseCtr::OnClickItemButton() {
    Log::I("OnClickItemButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (ShowBlockedInTutorial()) return;
    // Filled by push_back because unique_ptr cannot be copied out of an initializer list. The
    // dialog call takes over the adapters, in this order: equipment, skill chips, members, other
    // items.
    std::vector<std::unique_ptr<BaseDataAdapter>> adapters;
    adapters.push_back(std::make_unique<EquipItemDataAdapter>());
    adapters.push_back(std::make_unique<SkillChipDataAdapter>());
    adapters.push_back(std::make_unique<MemberDataAdapter>());
    adapters.push_back(std::make_unique<OtherItemDataAdapter>());
    PlayDialogFactory::Get().ShowInventoryDialog(
        GetViewParent(), TextManager::Get(TextManager::KEY::LABEL_INVENTORY), std::move(adapters));
}

void AbstractBaseCtr::OnClickSlotButton() {
    Log::I("OnClickSlotButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // Checked after the sound, so a blocked press is still heard.
    if (ShowBlockedInTutorial()) return;
    PlayDialogFactory::Get().ShowSlotSetDialog(GetViewParent(),
                                               TextManager::Get(TextManager::KEY::LABEL_SLOT_SET),
                                               std::make_unique<SkillChipDataAdapter>(),
                                               std::make_unique<ItemChipAlreadyCreatedDataAdapter>(), *this);
}

void AbstractBaseCtr::OnClickAllSellButton() {
    Log::I("OnClickAllSellButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (ShowBlockedInTutorial()) return;
    PlayDialogFactory::Get().ShowAllSellDialog(GetViewParent(),
                                               TextManager::Get(TextManager::KEY::LABEL_ALL_SELL_ITEM2));
}

// Goes through SetStamina, so a new amount does not replace the infinite mark while stamina is
// unlimited.
void AbstractBaseCtr::OnStaminaChange(int nowStamina) { SetStamina(nowStamina); }

// As at the start, the current values are set to the new maximums, so the bars show full HP and MP
// after a change.
void AbstractBaseCtr::OnChangedCharaStatus(const Status& status) {
    Log::I("OnChangedCharaStatus");
    SetHpMax(status.hp);
    SetHpValue(status.hp);
    SetMpMax(status.mp);
    SetMpValue(status.mp);
}
