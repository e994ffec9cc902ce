/*
 * Shows the five tutorial quests and lets just the first pending one be started. Start fills the
 * panels, remembers that quest in mSelectableId and points at its button. OnClickStageButton shows
 * the details of the pressed quest and frees the start button if it is the right one.
 * OnClickStartButton checks the choice again, starts the battle load or a plain fade, runs the
 * hub's action and closes.
 */
#include "tutorial/TutorialQuestSelectDialogController.h"

#include "battle/BattleCtrSelecter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/LoadingCtr.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/stage/SubLayoutStagePanel.h"
#include "tutorial/TutorialFlags.h"

ENGINE_REGISTER_COMPONENT(TutorialQuestSelectDialogController);

namespace {

const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Guards the tables below, which are read at id - 1: an id outside the steps throws instead of
// reading past an array.
void CheckQuest(int questId) {
    if (questId < TutorialFlags::FIRST_STEP || questId > TutorialFlags::LAST_STEP)
        throw engine::ArgumentError("TutorialQuestSelectDialogController: no tutorial quest " +
                                    std::to_string(questId));
}

} // namespace

const std::array<TutorialQuestSelectDialogController::TutorialQuestInfo, 5>&
TutorialQuestSelectDialogController::Quests() {
    // Ordered by id, so entry 0 is quest 1. That quest alone has a level and a floor.
    static const std::array<TutorialQuestInfo, 5> QUESTS{{
        {"はじめての戦い", "基本的な戦い方を覚えよう！", "1", "5", "基本6素材×100、マルチ強化石×2"},
        {"はじめての装備強化", "武器の性能を最大限に引き出そう！", std::nullopt, std::nullopt,
         "基本6素材×500"},
        {"はじめての成長", "秘められた才能に目覚めよう！", std::nullopt, std::nullopt, "経験値20ポイント"},
        {"はじめての仲間", "頼もしい仲間との出会い！", std::nullopt, std::nullopt, "基本6素材×1000"},
        {"はじめてのお買い物", "いいハンターは買い物上手！？", std::nullopt, std::nullopt,
         "特殊素材各種 詰め合わせ"},
    }};
    return QUESTS;
}

engine::Vector2 TutorialQuestSelectDialogController::PointOf(int questId) {
    CheckQuest(questId);
    // The middle of the first panel's four buttons, and of the second panel's one below them.
    static constexpr engine::Vector2 POINTS[] = {{115, 850}, {279, 850}, {443, 850}, {607, 850}, {115, 720}};
    // Quest 2 reads index 1, (279, 850), which is 164 units to the right of quest 1.
    return POINTS[questId - 1];
}

std::vector<SubLayoutLabelAndSpec::Info> TutorialQuestSelectDialogController::LinesOf(int questId) {
    CheckQuest(questId);
    const TutorialQuestInfo& quest = Quests()[static_cast<std::size_t>(questId - 1)];
    std::vector<SubLayoutLabelAndSpec::Info> lines;
    // Quest 1 gets this extra line and so five in all; quests 2 to 5 get four.
    if (quest.level && quest.floor)
        lines.push_back(
            {StringFormat(Define::STAGE_LEVEL_WITH_BOSS_FLOOR, *quest.level, *quest.floor), WHITE});
    lines.push_back({quest.description, DESC_COLOR});
    lines.push_back({StringFormat(Define::GET_REWARD_ITEM_2, quest.getRewardItems), WHITE});
    lines.push_back({StringFormat(Define::GET_REWARD_COIN, REWARD_COINS), WHITE});
    lines.push_back({StringFormat(Define::EXPIRATION_DATE, NO_EXPIRATION), WHITE});
    return lines;
}

void TutorialQuestSelectDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("textPanel", mTextPanel);
    binder.RefList("questPanelList", mQuestPanelList);
}

void TutorialQuestSelectDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    SetTitle(TITLE);
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_START),
                      [this] { OnClickStartButton(); });
    mPositiveButton->SetInteractable(false);
    for (SubLayoutStagePanel* panel : mQuestPanelList)
        panel->SetListener(this);
    mTextPanel->InitLayout();

    std::vector<std::vector<StageInfo>> groups;
    for (int id = TutorialFlags::FIRST_STEP; id <= TutorialFlags::LAST_STEP; ++id) {
        StageInfo info;
        info.mId = id;
        info.mImageId = id;
        info.mOverImageId = TutorialFlags::IsPending(id) ? 0 : DONE_OVER_IMAGE_ID;
        // With four buttons to a panel, ids 1 and 5 give 0 and 4 here and open a group each. The
        // first id has to open one, as groups.back() needs a group to exist.
        if ((id - 1) % QUESTS_PER_PANEL == 0) groups.emplace_back();
        groups.back().push_back(info);
    }
    // Panels beyond the last group are given an empty list.
    for (std::size_t k = 0; k < mQuestPanelList.size(); ++k)
        mQuestPanelList[k]->SetList(k < groups.size() ? groups[k] : std::vector<StageInfo>{});

    mTutorialQuestInfoList.assign(Quests().begin(), Quests().end());

    // The hub opens the list only while a step is pending.
    const int step = TutorialFlags::FirstPendingStep();
    // The panels are filled by now, but no quest is made selectable here and no hint is shown.
    if (step == TutorialFlags::NO_STEP) {
        Log::E("TutorialQuestSelectDialogController: opened with every step done");
        return;
    }
    mSelectableId = step;
    const engine::Vector2 point = PointOf(step);
    // Kept so that a press on another quest can send the hint back here.
    mPointX = point.x;
    mPointY = point.y;
    ShowOnePoint(mPointX, mPointY);
}

void TutorialQuestSelectDialogController::ShowOnePoint(float x, float y) {
    // The base is dereferenced, so SetBase must have run first; the builder calls it right after
    // placing the dialog.
    mOnePointController.ShowAtCanvas(*GetBase(), x, y);
}

void TutorialQuestSelectDialogController::OnClickStageButton(const StageInfo& info) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mSelectedStage = info;
    // With step 2 pending, a press on quest 3 turns the start button off and sends the hint back
    // to (279, 850), yet still shows quest 3's text.
    const bool selectable = info.mId == mSelectableId;
    mPositiveButton->SetInteractable(selectable);
    if (selectable) {
        ShowOnePoint(START_X, START_Y);
    } else {
        ShowOnePoint(mPointX, mPointY);
    }
    mTextPanel->SetLabel(mTutorialQuestInfoList.at(static_cast<std::size_t>(info.mId - 1)).name);
    mTextPanel->SetView(LinesOf(info.mId));
}

void TutorialQuestSelectDialogController::OnClickStartButton() {
    // mIsStarted drops a second press during the fade, so the action runs at most once.
    if (mIsStarted || !mSelectedStage || mSelectedStage->mId != mSelectableId) return;
    mIsStarted = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    FadeManager* fader = FadeManager::Instance();
    if (mSelectedStage->mId == 1) {
        // The tutorial battle brings its own floors; no stage is handed over.
        BattleCtrSelecter::sIsTutorial = true;
        // Set before LoadLevel: the fade leads to the loading scene, and the battle is named here
        // as the one after it.
        LoadingCtr::sNextSceneName = Define::SCENE_BATTLE;
        LoadingCtr::sAction = [] {};
        if (fader != nullptr) fader->LoadLevel(Define::SCENE_LOADING, FADE_SECONDS);
    } else if (fader != nullptr) {
        fader->DummyFade(FADE_SECONDS);
    }
    DismissOnePoint();
    // Called before Dismiss. For quests 2 to 5 no scene is loaded here, so going on with the step
    // is left to this action.
    if (mAction) mAction();
    Dismiss();
}
