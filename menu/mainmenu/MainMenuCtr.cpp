/*
 * Runs the main menu as a state machine: mState decides what the buttons say and do, and this
 * class shows the panel it asks for and passes clicks on to it. OnStart wires the animation and
 * button managers, puts up any start notice and enters the first state; after that NextState makes
 * the changes. Each panel request raises mIsAnimation, which blocks panel, back, exit and stage
 * clicks until the slide reports its end through OnFinishSlideAnimation.
 */
#include "menu/mainmenu/MainMenuCtr.h"

#include "app/startup/AppFinishDialogManager.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/NativeLauncher.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/mainmenu/AbstractMenuState.h"
#include "menu/stage/StageSelectDialogBuilder.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "menu/mainmenu/PlaceholderTutorialHubState.h"
#include "model/clock/QuestManager.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/NoButtonDialogController.h"
#include "ui/SerifDataLoader.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/TutorialBlockDialogBuilder.h"
#include "ui/TutorialPanelBuilder.h"

ENGINE_REGISTER_COMPONENT(MainMenuCtr);

namespace {

// Not owned, and shared by all menus of the process, so the state set here must outlive them.
// While it is null the placeholder state is used, so GetTutorialFirstState has a state to return
// either way.
AbstractMenuState* sTutorialFirstState = nullptr;

constexpr const char* UPDATE_NOTICE_TITLE = "アップデート内容";
constexpr const char* UPDATE_NOTICE_MESSAGE =
    "本バージョンでは以下を変更しております。\n\n① 必中ダメージの仕様変更\n"
    "これまで「反射」「反撃」「クリティカル」のダメージを必中としておりましたが、これを回避できるよう仕様を変"
    "更いたしました。\n\n"
    "② クリティカルダメージの仕様変更\n"
    "これまでクリティカル時は相手の防御力を無視する仕様でしたが、これを削除（通常ダメージ時と同様に計算）いた"
    "しました。\n\n"
    "③ 敵のポップ速度を0.1秒短縮\n"
    "各種パラメータの値については多数ご要望いただいておりますため、今後も前向きに仕様を検討・改善してまいりま"
    "す。\n\n"
    "今回の仕様変更に関して、ユーザーの皆さまにご迷惑をおかけしたことをお詫びいたします。大変申し訳ございませ"
    "んでした。\n\n"
    "今後も全力で取り組んでまいります。よろしくお願いいたします。";
constexpr const char* UPDATE_NOTICE_MORE = "その他告知";

GameTransactionTable& GameTable() { return MyDatabase::Require<GameTransactionTable>(); }

} // namespace

void MainMenuCtr::SetTutorialFirstState(AbstractMenuState* state) { sTutorialFirstState = state; }

AbstractMenuState& MainMenuCtr::GetTutorialFirstState() {
    return sTutorialFirstState != nullptr ? *sTutorialFirstState : PlaceholderTutorialHubState::Instance();
}

void MainMenuCtr::Bind(engine::Binder& binder) {
    AbstractBaseCtr::Bind(binder);
    binder.Ref("mViewParent", mViewParent);
    binder.Ref("mBackground", mBackground);
    binder.Ref("mChatacter", mChatacter);
    binder.Ref("mStaminaButton", mStaminaButton);
    binder.Ref("mDoubleGetButton", mDoubleGetButton);
    binder.Ref("mNewMark", mNewMark);
}

void MainMenuCtr::OnStart() {
    AbstractBaseCtr::OnStart();
    Log::I("MainMenuCtr#Stert");
    AudioManager::PlayBgmMenu();

    mAnimationManager = mBackground->GetComponent<MainMenuAnimationManager>();
    mButtonManager = mBackground->GetComponent<MainMenuButtonManager>();
    if (mAnimationManager == nullptr || mButtonManager == nullptr)
        throw engine::GameError("MainMenuCtr: the background lacks its animation or button manager");
    // Both listeners must be in place before NextState below: a request for the panel already
    // shown reports its end inside the call, and if that report were lost mIsAnimation would stay
    // true and the panel buttons would stay dead.
    mAnimationManager->SetEventLietener(this);
    mButtonManager->SetOnClickMainMenuButtonListener(this);

    AbstractMenuState* first = nullptr;
    // The tutorial skips the stamina and double-get buttons, the quest check and the start
    // notices.
    if (IsTutorial()) {
        first = &GetTutorialFirstState();
    } else {
        const GameTransactionData& game = GameTable().GetData();
        if (game.stamina < Define::MAX_STAMINA_PT) {
            mStaminaButton->GetGameObject().SetActive(true);
            UiUtil::SetButton(*mStaminaButton, [this] { OnClickStaminaButton(); });
        }
        mDoubleGetButton->GetGameObject().SetActive(true);
        UiUtil::SetButton(*mDoubleGetButton, [this] { OnClickDoubleGetButton(); });

        // Runs before the flag is read, so that a flag raised by this check already counts for
        // this start.
        QuestManager::CheckNewQuest();
        if (UserData::ExistNewQuestFlg()) mNewMark->SetActive(true);

        // eachFlgs holds the version of the last notice shown as decimal text; anything else,
        // empty text included, counts as not yet seen. The follow-up notices then wait until the
        // update notice is answered, so the dialogs don't stack.
        if (GameTable().GetData().eachFlgs == std::to_string(Define::NoticeVersion)) {
            NormalDisplay();
        } else {
            ShowUpdateNotice();
        }
        first = &MenuStateMain::Instance();
    }
    NextState(first);
    // The array's own length is the bound, so an image added to it joins the draw without a change
    // here.
    ChangeCharacterImage(CHARACTER_IMAGES[MyRandom::Get(static_cast<int>(std::size(CHARACTER_IMAGES)))]);
    ShowPanel1();
}

void MainMenuCtr::ShowUpdateNotice() {
    AudioManager::PlaySound(Define::SOUND_PINPON);
    SimpleDialogBuilder builder;
    builder.SetTitle(UPDATE_NOTICE_TITLE);
    builder.SetMessage(UPDATE_NOTICE_MESSAGE);
    // Both buttons go on to NormalDisplay, since OnStart skipped it in favour of this notice.
    builder.SetPositiveButton(UPDATE_NOTICE_MORE, [this] {
        NormalDisplay();
        NativeLauncher::Instance().OpenWebPage(engine::Settings::UpdatePageUrl());
    });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_CLOSE), [this] { NormalDisplay(); });
    builder.Show(*mViewParent);
    // Recorded as soon as it shows, so that however it is closed it never shows again for this version.
    GameTransactionData& game = GameTable().GetData();
    game.eachFlgs = std::to_string(Define::NoticeVersion);
    GameTable().Update();
}

// Shows at most one dialog per call: the stamina reminder goes first and returns, leaving the
// review request for a later call. Each flag is cleared and saved before its dialog appears, so
// neither is repeated even if the app ends while it is open. While stamina is infinite the
// reminder flag is left untouched.
void MainMenuCtr::NormalDisplay() {
    if (!IsStaminaInfinity() && UserData::RemindStaminaInfinity()) {
        UserData::SetRemindStaminaInfinity(false);
        UserData::Save();
        AudioManager::PlaySound(Define::SOUND_PINPON);
        SimpleDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_TUTORIAL_FINISH_5));
        builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_TUTORIAL_FINISH_5));
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
        builder.SetSingleButton(true);
        builder.Show(*mViewParent);
        return;
    }
    if (UserData::ReviewPush()) {
        const std::optional<DungeonClearTransactionData> sixth =
            MyDatabase::Require<DungeonClearTransactionTable>().SelectFromPrimaryKey(REVIEW_DUNGEON_ID);
        // With no row for the dungeon, or one not yet released, ReviewPush stays set and the
        // request is tried again at the next call.
        if (sixth && sixth->releaseFlg) {
            UserData::SetReviewPush(false);
            UserData::Save();
            ShowReviewRequest();
        }
    }
}

// Chains a talk, a confirmation and, after OK, a thank-you talk. The steps run from later
// callbacks, when the menu may be gone, so they hold a Ref and test it before they use the view
// parent.
void MainMenuCtr::ShowReviewRequest() {
    engine::Ref<MainMenuCtr> self(this);
    TutorialPanelBuilder().Show(*mViewParent, SerifDataLoader::Load("reviewpush"), REVIEW_TALK_DELAY, [self] {
        if (!self) return;
        SimpleDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
        builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_OPEN_STORE_PAGE));
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), [self] {
            // Needs nothing from the menu and so comes before the test; only the thank-you talk
            // depends on it.
            NativeLauncher::Instance().OpenWebPage(Define::APP_STORE_URL());
            if (!self) return;
            TutorialPanelBuilder().Show(self->GetViewParent(), SerifDataLoader::Load("reviewthanks"),
                                        REVIEW_THANKS_TALK_DELAY, [] {
                                            if (FadeManager* fader = FadeManager::Instance())
                                                fader->DummyFade(1.0f);
                                        });
        });
        builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_CLOSE), nullptr);
        builder.Show(self->GetViewParent());
    });
}

// Null keeps the current state; passing the current state again leaves and re-enters it. Exit runs
// while mState is still the old state, Enter when it is already the new one. Enter must not change
// the state itself, because the panel is chosen from `state` but filled from mState.
void MainMenuCtr::NextState(AbstractMenuState* state) {
    if (state == nullptr) return;
    if (mState != nullptr) mState->Exit(*this);
    mState = state;
    state->Enter(*this);
    if (state->GetIndex() == 0) {
        ShowPanel1();
    } else {
        ShowPanel2();
    }
}

void MainMenuCtr::ShowPanel1() {
    // Raised before the request, because the animation manager may report the end within the call;
    // set afterwards, it would overwrite that report and block the buttons for good.
    mIsAnimation = true;
    mAnimationManager->ShowPanel1();
    mButtonManager->SetButtons1(mState->GetButtonInfoList());
}

void MainMenuCtr::ShowPanel2() {
    mIsAnimation = true;
    mAnimationManager->ShowPanel2();
    // A state without a guide text clears the line, so the previous state's text doesn't linger.
    mButtonManager->SetSubGuide(mState->GetGuideText().value_or(""));
    mButtonManager->SetButtons2(mState->GetButtonInfoList());
}

void MainMenuCtr::ChangeCharacterImage(int face) {
    mChatacter->SetSprite(ResourceManager::GetCharacterFullBadyImage(face));
}

void MainMenuCtr::ShowNoButtonDialog() {
    NoButtonDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONNECTING));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_PLEASE_WAIT));
    // Only the latest dialog is remembered, so dismiss one before showing the next.
    mNoButtonDialog = engine::Ref<NoButtonDialogController>(&builder.Show(*mViewParent));
}

void MainMenuCtr::DismissNoButtonDialog() {
    // The Ref is empty when no dialog was shown or it was already dismissed here, which makes
    // repeated calls harmless.
    if (mNoButtonDialog) mNoButtonDialog->Dismiss();
    mNoButtonDialog = {};
}

void MainMenuCtr::DismissNewMark() { mNewMark->SetActive(false); }

void MainMenuCtr::SetStamina(int value) {
    AbstractBaseCtr::SetStamina(value);
    // Takes the refill button away once stamina is full; a lower value leaves the button as it is.
    if (value >= Define::MAX_STAMINA_PT) mStaminaButton->GetGameObject().SetActive(false);
}

void MainMenuCtr::OnClickExitButton() {
    if (mIsAnimation) return;
    Log::I("OnClickExitButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    AppFinishDialogManager::Show(*this, GetViewParent());
}

void MainMenuCtr::OnClickStageButton() {
    if (mIsAnimation) return;
    Log::I("OnClickStageButton");
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (IsTutorial()) {
        TutorialBlockDialogBuilder::Show(GetViewParent());
        return;
    }
    StageSelectDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_SELECT_STAGE));
    builder.SetStageInfoList(StageSelectDialogBuilder::ReleasedStageList());
    builder.Show(GetViewParent());
}

void MainMenuCtr::OnClickTalnetButtonInTutorial() {
    // The footer can be clicked before OnStart has set a state, hence the test.
    if (mState != nullptr) mState->OnClickTalnetButtonInTutorial(*this);
}

// mState needs no null test here or below, since OnStart always enters a state before these clicks
// can arrive.
void MainMenuCtr::OnClickMainMenuButton1() {
    if (!mIsAnimation) mState->OnClickMainMenuButton1(*this);
}
void MainMenuCtr::OnClickMainMenuButton2() {
    if (!mIsAnimation) mState->OnClickMainMenuButton2(*this);
}
void MainMenuCtr::OnClickMainMenuButton3() {
    if (!mIsAnimation) mState->OnClickMainMenuButton3(*this);
}
void MainMenuCtr::OnClickMainMenuButton4() {
    if (!mIsAnimation) mState->OnClickMainMenuButton4(*this);
}
void MainMenuCtr::OnClickMainMenuButton5() {
    if (!mIsAnimation) mState->OnClickMainMenuButton5(*this);
}
void MainMenuCtr::OnClickMainMenuButton6() {
    if (!mIsAnimation) mState->OnClickMainMenuButton6(*this);
}
void MainMenuCtr::OnClickMainMenuButtonBack() {
    if (!mIsAnimation) mState->OnClickMainMenuButtonBack(*this);
}
// These three ignore mIsAnimation: a late click during the slide to a sub panel reaches the sub
// state, whose empty handlers drop it.
void MainMenuCtr::OnClickStaminaButton() { mState->OnClickStaminaButton(*this); }
void MainMenuCtr::OnClickBonusButton() { mState->OnClickBonusButton(*this); }
void MainMenuCtr::OnClickDoubleGetButton() { mState->OnClickDoubleGetButton(*this); }

// Lets clicks through again; this may run while ShowPanel1 or ShowPanel2 is still on the stack.
void MainMenuCtr::OnFinishSlideAnimation() { mIsAnimation = false; }
