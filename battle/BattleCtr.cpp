/*
 * Runs one battle scene from set-up to exit. OnStart copies the handed-over stage or quest into
 * fields, binds the party and sets the first enemy; BattleStart then starts the ticker, whose
 * beats drive the actors. The referee reports a fall back here, and the state object decides what
 * follows it. Taps on chips become a BattleAction posted to the referee, while the party's event
 * handler passes HP, MP and blocked states on to this class and its buttons. Work is often posted
 * with a delay, so the entry points ask IsBattleEnded before they start or end a fight.
 */
#include "battle/BattleCtr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/drop/DropAnimation.h"
#include "battle/modes/QuestBattleState.h"
#include "battle/modes/StageBattleState.h"
#include "battle/rewards/BattleRewardHost.h"
#include "battle/rewards/DoubleGetCountdown.h"
#include "battle/rewards/KillDrops.h"
#include "battle/rewards/KillRewards.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "battle/views/StateCell.h"
#include "data/MyDatabase.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/Format.h"
#include "foundation/LoadingCtr.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/ResourceManager.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/base/BattleHandOff.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "model/StatusUtil.h"
#include "model/combat/BattleAction.h"
#include "model/combat/BuffInfo.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/combat/EnemyStatus.h"
#include "model/combat/MemberStatus.h"
#include "model/combat/Referee.h"
#include "model/combat/SkillStatus.h"
#include "model/items/SkillChipData.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/ToastAreaController.h"
#include "ui/UiTemplate.h"

ENGINE_REGISTER_COMPONENT(BattleCtr);

namespace {

constexpr const char* PARTY_TEMPLATE = "Prefabs/Battle/PartyView";
constexpr const char* ENEMY_TEMPLATE = "Prefabs/Battle/EnemyView";
constexpr const char* MEMBER_TEMPLATE = "Prefabs/Battle/MemberView";
constexpr const char* SKILL_BUTTON_TEMPLATE = "Prefabs/Battle/SkillButton";
constexpr const char* ITEM_BUTTON_TEMPLATE = "Prefabs/Battle/ItemButton";
constexpr const char* TOAST_AREA_TEMPLATE = "Prefabs/Battle/ToastArea";
constexpr const char* DROP_ICON_TEMPLATE = "Prefabs/Battle/DropIcon";

// The kinds and state ids are compared with values from the chips' master rows, so they cannot be
// renumbered here alone. IsKnownKind treats the kinds as one unbroken range from 1 to 4, and a new
// kind also needs a case in PostSkillAction.
constexpr int KIND_ATTACK = 1;
constexpr int KIND_HEAL = 2;
constexpr int KIND_BUFF = 3;
constexpr int KIND_DEBUFF = 4;
constexpr int STATE_ID_REGENERATION = 1;
constexpr int STATE_ID_POISON = 2;

bool IsKnownKind(int kind) { return kind >= KIND_ATTACK && kind <= KIND_DEBUFF; }
// These are the two kinds that PostSkillAction aims at the opponent; heal and buff are aimed at
// the party itself.
bool NeedsThrough(int kind) { return kind == KIND_ATTACK || kind == KIND_DEBUFF; }

// "id:count.id:count" of an item chip's materials.
std::vector<IdAndNumPair> ParseMaterials(const std::string& text) {
    // For example "3:10.5:2" gives id 3 with count 10 and id 5 with count 2. Empty text gives an
    // empty list, meaning that the item costs no materials.
    std::vector<IdAndNumPair> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    // With <= the loop also runs when start equals the size. A trailing dot, as in "3:10.", then
    // yields an empty pair, which has no colon and is refused instead of being passed over.
    while (start <= text.size()) {
        std::size_t dot = text.find('.', start);
        const std::string pair =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos)
            throw engine::GameError("item chip materials: bad pair \"" + pair + "\"");
        IdAndNumPair item;
        item.mId = std::stoi(pair.substr(0, colon));
        item.mNum = std::stoll(pair.substr(colon + 1));
        out.push_back(item);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return out;
}

void ShowIf(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Holds ctr by reference across the wait, so the task must not outlive it. ShowGameoverDialog
// keeps the task in mContinueBattleTask, which lets a tap on the dialog stop it before the wait
// ends.
engine::Task ContinueBattleAfter(BattleCtr& ctr, float seconds) {
    co_await engine::WaitSeconds(seconds);
    ctr.ContinueBattle();
}

} // namespace

// The choice is kept in BattleHandOff and not in a BattleCtr, so it can be made before the battle
// scene has one. GetBattleState reads it back in OnStart.
void BattleCtr::SetStage(const DungeonClearTransactionData& data) { BattleHandOff::SetStage(data); }
void BattleCtr::SetStage(const QuestTransactionData& data) { BattleHandOff::SetStage(data); }

BattleCtr::BattleCtr() = default;
BattleCtr::~BattleCtr() = default;

// The quoted names are the keys under which the scene data supplies the references. The view
// references and lists may stay empty: PlaceViews fills them from templates and uses the slot
// references bound at the end as parents.
void BattleCtr::Bind(engine::Binder& binder) {
    AbstractBaseCtr::Bind(binder);
    binder.Ref("mDoubleGetCell", mDoubleGetCell);
    binder.Ref("mViewParent", mViewParent);
    binder.Ref("mMono", mMono);
    binder.Ref("mStageLabel", mStageLabel);
    binder.Ref("mStageBackground", mStageBackground);
    binder.RefList("mSkillButtonList", mSkillButtonList);
    binder.RefList("mItemButtonList", mItemButtonList);
    binder.Ref("mPausePanel", mPausePanel);
    binder.Ref("mBattleFinishPanel", mBattleFinishPanel);
    binder.Ref("mRestartButton", mRestartButton);
    binder.Ref("mSkillBlockPanel", mSkillBlockPanel);
    binder.Ref("mItemBlockPanel", mItemBlockPanel);
    binder.Ref("mPartyActorController", mPartyActorController);
    binder.Ref("mEnemyActorController", mEnemyActorController);
    binder.RefList("mMemberActorControllerList", mMemberActorControllerList);
    binder.Ref("mToastAreaController", mToastAreaController);
    binder.Ref("mDropItemBase", mDropItemBase);
    binder.Ref("mLevelUpEffectAnimator", mLevelUpEffectAnimator);
    binder.Ref("mLevelUpToastBase", mLevelUpToastBase);
    binder.Ref("mPartySlot", mPartySlot);
    binder.Ref("mEnemySlot", mEnemySlot);
    binder.RefList("mMemberSlots", mMemberSlots);
    binder.RefList("mSkillButtonSlots", mSkillButtonSlots);
    binder.RefList("mItemButtonSlots", mItemButtonSlots);
    binder.Ref("mToastSlot", mToastSlot);
    binder.Ref("mDropSlot", mDropSlot);
}

// The views have to exist before OnStart, which binds the party to them and sets the first enemy
// without testing them for null.
void BattleCtr::Awake() {
    AbstractBaseCtr::Awake();
    PlaceViews();
}

void BattleCtr::PlaceViews() {
    engine::GameObject& self = GetGameObject();
    // A view that the scene has already bound is kept. Otherwise it is built from its template
    // under its slot, or under this object when the slot is missing; the same rule holds for the
    // views below.
    if (mEnemyActorController == nullptr)
        mEnemyActorController =
            &UiTemplate::PlaceWith<EnemyActorController>(ENEMY_TEMPLATE, mEnemySlot ? *mEnemySlot : self);
    if (mMemberActorControllerList.empty()) {
        for (int i = 0; i < MEMBER_COUNT; ++i) {
            engine::GameObject* slot = i < static_cast<int>(mMemberSlots.size()) ? mMemberSlots[i] : &self;
            mMemberActorControllerList.push_back(
                &UiTemplate::PlaceWith<MemberActorController>(MEMBER_TEMPLATE, *slot));
        }
    }
    if (mPartyActorController == nullptr)
        mPartyActorController =
            &UiTemplate::PlaceWith<PartyActorController>(PARTY_TEMPLATE, mPartySlot ? *mPartySlot : self);
    // A list that the scene filled in part is not topped up. IsChangeableSlot and the slot-change
    // methods index up to BUTTON_COUNT - 1 without asking the list's size, so a bound button list
    // needs at least BUTTON_COUNT entries.
    if (mSkillButtonList.empty()) {
        for (int i = 0; i < BUTTON_COUNT; ++i) {
            engine::GameObject* slot =
                i < static_cast<int>(mSkillButtonSlots.size()) ? mSkillButtonSlots[i] : &self;
            mSkillButtonList.push_back(
                &UiTemplate::PlaceWith<SkillButtonController>(SKILL_BUTTON_TEMPLATE, *slot));
        }
    }
    if (mItemButtonList.empty()) {
        for (int i = 0; i < BUTTON_COUNT; ++i) {
            engine::GameObject* slot =
                i < static_cast<int>(mItemButtonSlots.size()) ? mItemButtonSlots[i] : &self;
            mItemButtonList.push_back(
                &UiTemplate::PlaceWith<ItemButtonController>(ITEM_BUTTON_TEMPLATE, *slot));
        }
    }
    if (mToastAreaController == nullptr)
        mToastAreaController =
            &UiTemplate::PlaceWith<ToastAreaController>(TOAST_AREA_TEMPLATE, mToastSlot ? *mToastSlot : self);
    if (mDropItemBase == nullptr) {
        // A hidden template: each drop flies as a copy of it.
        mDropItemBase =
            &UiTemplate::PlaceWith<DropAnimation>(DROP_ICON_TEMPLATE, mDropSlot ? *mDropSlot : self);
        mDropItemBase->GetGameObject().SetActive(false);
    }
    // Members start hidden; a view without a fighter never acts.
    for (MemberActorController* member : mMemberActorControllerList)
        member->GetGameObject().SetActive(false);
}

engine::GameObject& BattleCtr::GetViewParent() {
    return mViewParent != nullptr ? *mViewParent : GetGameObject();
}

// ---- rules of the set-up ----

int BattleCtr::ElementMaterialDropNum(int enemyLevel, bool isSozaiDungeon) {
    if (isSozaiDungeon) return SOZAI_ELEMENT_DROP_NUM;
    // Twice the rounded-up half of the root, so the result is an even number. Level 10 has a root
    // of about 3.16, half of which is 1.58, rounded up to 2, and gives 4; level 100 gives 2 * 5 =
    // 10.
    const float half = 0.5f * std::sqrt(static_cast<float>(enemyLevel));
    return 2 * static_cast<int>(std::ceil(half));
}

int BattleCtr::EnemyLevelSpread(int enemyLevel) {
    // One fifth of the level, rounded up and then capped: level 7 gives 1.4 and so 2, unless the
    // cap is lower. SetEnemy adds the whole spread to a boss and a random part of it to an
    // ordinary enemy.
    const float fifth = 0.2f * static_cast<float>(enemyLevel);
    return std::min(static_cast<int>(std::ceil(fifth)), MAX_ENEMY_LEVEL_SPREAD);
}

float BattleCtr::ExpAddCoef(int64_t reincarnateStones) {
    // Grows by the same step with each stone until it reaches the cap. GrantKillRewards adds the
    // result to the party's own experience rate, so 0 stones leave that rate as it is.
    float coef = 0.0f + static_cast<float>(reincarnateStones) * EXP_COEF_PER_STONE;
    return coef > MAX_EXP_ADD_COEF ? MAX_EXP_ADD_COEF : coef;
}

std::string BattleCtr::StageLabel(const std::string& name, int round, int floor, int bossFloor) {
    // Floor 3 of 10 in the first round uses the short format. The same floor in round 2 uses the
    // other one, which takes the round as its second argument, between the name and the floor.
    if (round <= 1) return StringFormat(Define::STAGE_NAME_WITH_FLOOR, name, floor, bossFloor);
    return StringFormat(Define::STAGE_NAME_WITH_FLOOR_AND_ROUND, name, round, floor, bossFloor);
}

std::optional<BattleAction::AddStateInfo> BattleCtr::StatePayload(const ChipAction& a) {
    if (a.addStateId == 0) return std::nullopt;
    BattleAction::AddStateInfo state;
    state.addStateId = a.addStateId;
    state.invokeRate = a.addStateInvokeRate;
    // Buff and debuff chips describe the state in their own spec fields. On an attack or heal chip
    // those fields describe the hit or the heal, so poison and regeneration take kind, value and
    // time from here; another state goes out with only its id and rate set.
    if (a.kind == KIND_BUFF || a.kind == KIND_DEBUFF) {
        state.kind = a.specKind;
        state.value = a.specValue;
        state.time = a.availableTime;
    } else if (a.addStateId == STATE_ID_POISON) {
        state.kind = Define::DB_STATUS_ID_HP_RATE;
        state.value = Decimal::FromParts(2, 2, true);
        // MyRandom::Get(10) gives 0 to 9, as its use for an index in SetEnemy shows, so poison
        // gets a time of 3 to 12.
        state.time = 3 + MyRandom::Get(10);
    } else if (a.addStateId == STATE_ID_REGENERATION) {
        state.kind = Define::DB_STATUS_ID_HP_RATE;
        state.value = Decimal::FromParts(1, 2, false);
        state.time = 30;
    }
    return state;
}

std::pair<int, int> BattleCtr::HealAmounts(int specKind, const Decimal& specValue, const Status& status) {
    // The first number is HP and the second MP. Fixed kinds drop the fraction, while rate kinds
    // round up and add a fixed amount: with status.hp 255 and a rate of 0.1, 25.5 becomes 26 plus
    // FIXED_HEAL_HP_WHEN_PERCENT_HEAL. A kind not listed here heals nothing.
    switch (specKind) {
    case Define::DB_STATUS_ID_HP:
        return {Decimal::Truncate(specValue).ToInt32(), 0};
    case Define::DB_STATUS_ID_MP:
        return {0, Decimal::Truncate(specValue).ToInt32()};
    case Define::DB_STATUS_ID_HP_RATE:
        return {Decimal::Ceiling(Decimal(status.hp) * specValue).ToInt32() +
                    Define::FIXED_HEAL_HP_WHEN_PERCENT_HEAL,
                0};
    case Define::DB_STATUS_ID_MP_RATE:
        return {0, Decimal::Ceiling(Decimal(status.mp) * specValue).ToInt32() +
                       Define::FIXED_HEAL_MP_WHEN_PERCENT_HEAL};
    default:
        return {0, 0};
    }
}

// ---- scene start ----

std::unique_ptr<BattleCtr::AbstractBattleState> BattleCtr::GetBattleState() {
    const auto& dungeon = BattleHandOff::Dungeon();
    const auto& quest = BattleHandOff::Quest();
    // The two flags are equal when both are set and also when neither is, so this one comparison
    // refuses both cases.
    if (dungeon.has_value() == quest.has_value())
        throw engine::GameError("BattleCtr: the battle needs exactly one of a stage and a quest");
    std::unique_ptr<AbstractBattleState> state;
    if (dungeon) {
        state = std::make_unique<StageBattleState>();
        // The state must hold its data before it is returned, because CommonInit queries it
        // straight away.
        state->SetStage(*dungeon);
    } else {
        state = std::make_unique<QuestBattleState>();
        state->SetStage(*quest);
    }
    return state;
}

void BattleCtr::OnStart() {
    // Whatever paused the scene before (a pause left by a scene change), a battle runs at speed.
    engine::Time::SetTimeScale(1.0f);
    // This return comes before mReferee, mTicker and mState are set. It is one reason why
    // OnDestroy, TickStart and TickStop test their pointers before use.
    if (NeedsHandOff() && !BattleHandOff::HasStage()) {
        Log::E("BattleCtr: no stage or quest was handed over; back to the menu");
        BackMenu();
        return;
    }
    AbstractBaseCtr::OnStart();
    AudioManager::PlayBgmBattle();
    SetEnableMaterialNumToastEffect(true);

    // The state has to come first, since CommonInit copies its answers into fields. The
    // background, floor and enemy calls further down read those copies.
    mState = GetBattleState();
    CommonInit();

    if (mRestartButton != nullptr)
        UiUtil::SetButton(*mRestartButton, TextManager::Get(TextManager::KEY::LABEL_MENU_PAUSE),
                          [this] { OnClickRestartButton(); });
    ShowIf(mPausePanel, false);

    mReferee = &Referee::Instance();
    mReferee->SetListener(this);
    // The ticker is only created here. No beat comes before BattleStart calls TickStart.
    mTicker = std::make_unique<Ticker>(
        ListenerHandle<TickerEventListener>(static_cast<TickerEventListener&>(*this)));

    mIsAutSell = HaveItemNum(Define::DB_EX_ITEM_ID_AUTO_SELL) > 0;
    // Without a stone row the coefficient stays 0, as with a row of 0 stones.
    mExpAddCoef = ExpAddCoef(HaveItemNum(Define::DB_EX_ITEM_ID_REINCARNATE_STONE));

    // The state counts floors from 0, so a start floor of 0 becomes floor 1. The label and the
    // comparison with mBossFloor both use the number counted from 1.
    mNowFloor = 1 + mState->GetStartFloor();
    InitStage(mDungeonSubData.backviewId);

    BindPartyAndMembers();
    SetEnemy(mEnemyLevel, mDungeonSubData, mBossFloor == mNowFloor, mBossId);
    StartDoubleGetCountLoop();
    // The enemy is already in place, but its fight begins only after this delay. BattleStart then
    // also takes the stamina for it.
    PostDeley([this] { BattleStart(); }, FIRST_FIGHT_DELAY);
}

void BattleCtr::BindPartyAndMembers() {
    CharaStatus& party = CharaStatusHolder::GetActor();
    mPartyHandler = std::make_shared<PartyActorEventHandler>(*this, party);
    mPartyActorController->SetListener(ListenerHandle<PartyActorControllerListener>(mPartyHandler));
    // Must come before the chip buttons are set up below: SetSkillChipButton and SetItemChipButton
    // dereference the view's status manager to apply the party's reductions and effect rates.
    mPartyActorController->SetBattleStatus(&party);
    mReferee->SetPartyActor(mPartyActorController);

    SetAllSkillChipButtons();
    SetAllItemChipButtons();

    bool anyMember = false;
    mMemberStatuses.clear();
    for (const MemberTransactionData& row :
         MyDatabase::Require<MemberTransactionTable>().SelectEquipItems()) {
        // Slots count from 1 and views from 0, so slot 1 belongs to view 0. A row in slot 0, or
        // beyond the last view, is logged and skipped while the other members still join.
        const int index = row.slotId - 1;
        if (index < 0 || index >= static_cast<int>(mMemberActorControllerList.size())) {
            Log::E(StringFormat("BattleCtr: member row {0} in slot {1} has no view; skipped", row.id,
                                row.slotId));
            continue;
        }
        // Each status lives behind its own unique_ptr, so the raw pointer handed to the view stays
        // valid when the vector grows and moves its elements.
        mMemberStatuses.push_back(std::make_unique<MemberStatus>(row));
        MemberActorController& view = *mMemberActorControllerList[static_cast<std::size_t>(index)];
        view.GetGameObject().SetActive(true);
        view.SetBattleStatus(mMemberStatuses.back().get());
        anyMember = true;
    }
    if (!anyMember) {
        // The level-up effect and its text belong over the party, so they step aside with it.
        for (engine::RectTransform* rect :
             {&mPartyActorController->Rect(),
              mLevelUpEffectAnimator ? &mLevelUpEffectAnimator->Rect() : nullptr,
              mLevelUpToastBase ? &mLevelUpToastBase->Rect() : nullptr}) {
            // Only x is moved; each rect keeps its own y. The effect and the toast are optional,
            // hence the test for null.
            if (rect != nullptr)
                rect->SetAnchoredPosition({NO_MEMBER_PARTY_X, rect->GetAnchoredPosition().y});
        }
    }
}

void BattleCtr::CommonInit() {
    mBossId = mState->GetBossId();
    mBossFloor = mState->GetBossFloor();
    mEnemyLevel = mState->GetEnemyLevel();
    mStageName = mState->GetStageName();
    mDungeonSubData = mState->GetDungeonSubMasterData();
    const DropItemInfoMasterData drop = mState->GetDropItemInfoMasterData();
    mEquipItemDropRate = drop.equipItemDropRate;
    mEquipItemDropClasses = StringUtil::ParseNumsArrayStringToIntList(drop.equipItemDropClasses);
    mElementMaterialDropRates = StringUtil::ParseNumsArrayStringToIntList(drop.elementMaterialDropRates);
    // Starts again from 0 so that repeated initialisation does not add to an old sum. Rates of 10,
    // 20 and 30 give a total of 60, which DropRates passes on together with the single rates.
    mElementMaterialDropTotalRate = 0;
    for (int rate : mElementMaterialDropRates)
        mElementMaterialDropTotalRate += rate;
    mPowerUpItemDropRate = drop.powerUpItemDropRate;
    // Uses mEnemyLevel, so it has to stay below the line that reads the level from the state.
    mElementMaterialDropNum = ElementMaterialDropNum(mEnemyLevel, mState->IsSozaiDungeon());
    mExceptionMonsterIds = mState->GetExceptionMonsterIds();
    // Drops the candidates of an earlier set-up, so the next ordinary enemy is chosen from a fresh
    // query with the current stage's conditions.
    mEnemyDataList.reset();
}

void BattleCtr::InitStage(int imageId) {
    UpdateStageLabel();
    if (mStageBackground != nullptr)
        mStageBackground->SetSprite(ResourceManager::GetStageBackground(imageId));
}

void BattleCtr::UpdateStageLabel() {
    if (mStageLabel != nullptr)
        mStageLabel->SetText(StageLabel(mStageName, mNowRound, mNowFloor, mBossFloor));
}

void BattleCtr::IncrementFloorNum(bool isFirst) {
    // A first start goes back to floor 1 of round 1. Otherwise, with the boss on floor 10, floor 9
    // becomes 10, and floor 10 becomes floor 1 of the next round. The label does not change until
    // BattleRestart redraws it.
    if (isFirst) {
        mNowFloor = 1;
        mNowRound = 1;
        return;
    }
    ++mNowFloor;
    if (mNowFloor > mBossFloor) {
        mNowFloor = 1;
        ++mNowRound;
    }
}

// ---- enemies ----

std::unique_ptr<EnemyStatus> BattleCtr::GetEnemyStatus(const MonsterMasterData& data, int& level, bool isBoss,
                                                       bool isMutationAble) {
    return std::make_unique<EnemyStatus>(data, level, isBoss, isMutationAble);
}

void BattleCtr::SetEnemy(int enemyLevel, const DungeonSubMasterData& sub, bool isBoss, int bossId) {
    // With level 7 and a spread of 2 the boss has level 9, and an ordinary enemy has level 7, 8 or
    // 9.
    const int spread = EnemyLevelSpread(enemyLevel);
    MonsterMasterTable& monsters = MyDatabase::Require<MonsterMasterTable>();
    MonsterMasterData row;
    int level = enemyLevel;
    if (isBoss) {
        std::optional<MonsterMasterData> boss = monsters.SelectFromPrimaryKey(bossId);
        if (!boss)
            throw NoEnemyCandidateError("BattleCtr: boss " + std::to_string(bossId) + " is not a monster");
        row = *boss;
        // row is a local copy, so giving the boss the stage's highest class does not alter the
        // monster table.
        row.cls = sub.maxClass;
        level = enemyLevel + spread;
    } else {
        // The query runs once per set-up and its result serves the following ordinary enemies too,
        // until CommonInit resets it.
        if (!mEnemyDataList || mEnemyDataList->empty()) {
            // The boss never comes as an ordinary enemy of its own stage.
            std::erase(mExceptionMonsterIds, bossId);
            mEnemyDataList =
                monsters.SelectFromKindAndType(StringUtil::ParseNumsArrayStringToIntList(sub.kindIds),
                                               StringUtil::ParseNumsArrayStringToIntList(sub.typeIds),
                                               {bossId}, mExceptionMonsterIds, sub.minClass, sub.maxClass);
        }
        if (mEnemyDataList->empty()) {
            const std::string message = StringFormat(
                "BattleCtr: stage \"{0}\" (kinds {1}, types {2}, classes {3}-{4}) has no enemy candidate",
                mStageName, sub.kindIds, sub.typeIds, sub.minClass, sub.maxClass);
            Log::E(message);
            mEnemyDataList.reset();
            // The frame's containment reports the error; the player is taken back to the menu.
            PostDeley([this] { BackMenu(); }, 0.0f);
            throw NoEnemyCandidateError(message);
        }
        // MyRandom::Get(n) must stay below n for this index to be valid. For the same reason the
        // level below asks for spread + 1, which makes the full spread reachable.
        row = (*mEnemyDataList)[static_cast<std::size_t>(
            MyRandom::Get(static_cast<int>(mEnemyDataList->size())))];
        level = enemyLevel + MyRandom::Get(spread + 1);
    }
    // level is passed by reference and read again for the name below, so the name follows a change
    // made to it inside GetEnemyStatus.
    std::unique_ptr<EnemyStatus> status = GetEnemyStatus(row, level, isBoss, false);
    std::string name = isBoss ? "【BOSS】\n" : "";
    name += status->GetName() + "\nLv." + std::to_string(level);
    mEnemyActorController->SetName(name);
    mEnemyActorController->SetBattleStatus(status.get(), isBoss);
    // The view lets go of the last enemy before it is freed.
    mEnemyStatus = std::move(status);
    if (mReferee != nullptr) mReferee->SetEnemyActor(mEnemyActorController);
}

// ---- fights ----

void BattleCtr::BattleStart() {
    // A fight after the end would charge stamina for nothing.
    if (IsBattleEnded()) return;
    // Stamina is charged for each fight and not once per battle, because BattleRestart also comes
    // through here for the next enemy.
    if (!IsStaminaInfinity()) {
        GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
        GameTransactionData& game = table.GetData();
        // With no stamina left the method returns before TickStart, so the new enemy stands there
        // without a fight. The dialog has a single button, and that leads to the menu.
        if (game.stamina <= 0) {
            StopDoubleGetCountLoop();
            SimpleDialogBuilder builder;
            builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
            builder.SetMessage(TextManager::Get(TextManager::KEY::LABEL_GAMEOVER_STAMINA) +
                               mState->GetGameoverMessage());
            builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), [this] { BackMenu(); });
            builder.SetSingleButton(true);
            builder.Show(GetViewParent());
            return;
        }
        game.stamina -= 1;
        // The new amount is written to the table before it is shown and before the first beat, so
        // a fight does not begin with its cost unrecorded.
        table.Update();
        SetStamina(game.stamina);
    }
    TickStart();
    for (SkillButtonController* button : mSkillButtonList)
        button->SetThrough(false);
    for (ItemButtonController* button : mItemButtonList)
        button->SetThrough(false);
}

// The counterpart of BattleStart's last steps: no beats, and the through flag set on the buttons.
// A chip changed between fights gets the same flag from OnSkillChanged or OnItemChanged, which
// derive it from IsTicking.
void BattleCtr::BattleStop() {
    TickStop();
    for (SkillButtonController* button : mSkillButtonList)
        button->SetThrough(true);
    for (ItemButtonController* button : mItemButtonList)
        button->SetThrough(true);
}

void BattleCtr::BattleRestart(bool isFirst) {
    if (IsBattleEnded()) return;
    // The floor and round must be up to date before this call, as the label and the boss test read
    // them. Only a first start sets the background again; between floors a new label is enough.
    if (isFirst) {
        InitStage(mDungeonSubData.backviewId);
    } else {
        UpdateStageLabel();
    }
    // The enemy is replaced before BattleStart, so the first beat of the new fight does not meet
    // the fallen one.
    SetEnemy(mEnemyLevel, mDungeonSubData, mBossFloor == mNowFloor, mBossId);
    BattleStart();
}

void BattleCtr::TickStart() {
    if (mTicker) mTicker->Start(*this);
}

void BattleCtr::TickStop() {
    if (mTicker) mTicker->Stop(*this);
}

void BattleCtr::OnTick() {
    // The party gets its turn first in a beat, then the enemy, then the members. If the enemy
    // falls in the party's turn, the remaining turns still run, because OnEnemyGameover posts its
    // work for later.
    mPartyActorController->Tick();
    mEnemyActorController->Tick();
    for (MemberActorController* member : mMemberActorControllerList)
        member->Tick();
}

void BattleCtr::StartAutoHealLoop() {
    if (StatusManager* party = mPartyActorController->GetStatusManager()) party->StartAutoHealLoop();
}

void BattleCtr::StopAutoHeal() {
    if (StatusManager* party = mPartyActorController->GetStatusManager()) party->StopAutoHealLoop();
}

void BattleCtr::OnEnemyGameover() {
    Log::I("BattleCtr#OnEnemyGameover nowFloor=" + std::to_string(mNowFloor));
    AudioManager::PlaySound(Define::SOUND_DISAPPERANCE);
    // The referee reports from inside the felling action: the rest runs outside the beat.
    PostDeley(
        [this] {
            // The party may have fallen between the enemy's report and this call. The loss then
            // stands: no rewards are granted and the state is not told of a win.
            if (mIsPartyGameOver) return;
            BattleStop();
            // Must run before the state is told. The rewards read mNowFloor for the save floor and
            // the boss floor, and the state's answer to a win may move the battle on to another
            // floor.
            GrantKillRewards();
            mState->OnEnemyGameover(*this);
        },
        0.0f);
}

void BattleCtr::OnPartyGameover() {
    // A fall reported after the end (a forced game over after a fall, a fall in the quest's clear
    // wait) would show a second dialog and arm a second restart.
    if (IsBattleEnded()) return;
    Log::I("BattleCtr#OnPartyGameover nowFloor=" + std::to_string(mNowFloor));
    // Set before the other steps, so that a kill whose work is already posted finds the flag and
    // grants nothing.
    mIsPartyGameOver = true;
    BattleStop();
    StopDoubleGetCountLoop();
    ShowIf(mBattleFinishPanel, true);
    mState->OnPartyGameover(*this);
    // A party that is still alive here has not been felled; the interrupt dialog's ForceGameover
    // can end a battle this way. There is then no cause of death to show, so the menu follows
    // without a dialog.
    if (mPartyActorController->IsAlive()) {
        BackMenu();
        return;
    }
    PostDeley([this] { ShowGameoverDialog(); }, GAMEOVER_DIALOG_DELAY);
}

void BattleCtr::ShowGameoverDialog() {
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
    // A stage offers a restart and a way back, anything else only the way back. A new kind of
    // state gets the quest's dialog unless it derives from StageBattleState.
    if (dynamic_cast<StageBattleState*>(mState.get()) != nullptr) {
        builder.SetMessage(StringFormat(TextManager::Get(TextManager::KEY::LABEL_GAMEOVER_STAGE),
                                        mPartyActorController->GetDeadReasonText(),
                                        mState->GetGameoverMessage()));
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_NOW_RESTART), [this] {
            // Stops the waiting task first; otherwise it could call ContinueBattle a second time,
            // or load the battle after the player has chosen the menu.
            mContinueBattleTask.Stop();
            ContinueBattle();
        });
        builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RETURN), [this] {
            mContinueBattleTask.Stop();
            BackMenu();
        });
        // The restart comes whether or not the dialog is still open.
        mContinueBattleTask.Stop();
        mContinueBattleTask = StartTask(ContinueBattleAfter(*this, CONTINUE_BATTLE_DELAY));
    } else {
        builder.SetMessage(StringFormat(TextManager::Get(TextManager::KEY::LABEL_GAMEOVER_QUEST),
                                        mPartyActorController->GetDeadReasonText(),
                                        mState->GetGameoverMessage()));
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), [this] { BackMenu(); });
        builder.SetSingleButton(true);
    }
    builder.Show(GetViewParent());
}

void BattleCtr::OnClickStageButton() {
    if (IsBattleEnded()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
    builder.SetMessage(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME) +
                       mState->GetInterruptMessage());
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT), [this] {
        // The fight may have ended while the question was open.
        if (IsBattleEnded()) return;
        // Goes through the referee instead of calling BackMenu directly, so an interrupted battle
        // is ended by the same OnPartyGameover steps as a lost one.
        Referee::Instance().ForceGameover();
    });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_NOT_INTERRUPT), [] {});
    builder.Show(GetViewParent());
}

// ---- pause and leaving ----

void BattleCtr::OnClickPauseButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowIf(mPausePanel, true);
    // The time scale belongs to the engine and outlives this scene. OnClickRestartButton,
    // BackMenu, ContinueBattle and the next OnStart therefore each set it back to 1.
    engine::Time::SetTimeScale(0.0f);
}

void BattleCtr::OnClickRestartButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowIf(mPausePanel, false);
    engine::Time::SetTimeScale(1.0f);
}

void BattleCtr::BackMenu() {
    Log::I("BattleCtr#BackMenu nowFloor=" + std::to_string(mNowFloor));
    // The fade runs in game time: a battle left while paused must not hang in its pause.
    engine::Time::SetTimeScale(1.0f);
    // Item taps and kills change the materials while the battle runs, so the holder is saved
    // before the scene is left.
    FooterMaterialHolder::Save();
    LoadingCtr::sNextSceneName = Define::SCENE_MAIN_MENU;
    LoadingCtr::sAction = [] {};
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadLevel(Define::SCENE_LOADING, 1.0f);
}

void BattleCtr::ContinueBattle() {
    engine::Time::SetTimeScale(1.0f);
    FooterMaterialHolder::Save();
    // The battle scene is loaded anew by way of the loading scene. The next BattleCtr takes its
    // stage from BattleHandOff again, and nothing held in this object's fields carries over.
    LoadingCtr::sNextSceneName = Define::SCENE_BATTLE;
    LoadingCtr::sAction = [] {};
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadLevel(Define::SCENE_LOADING, 1.0f);
}

void BattleCtr::OnApplicationPause(bool paused) {
    // Only going into the background needs work; the call for coming back returns here.
    if (!paused) return;
    Log::I("BattleCtr#OnApplicationPause in pause");
    FooterMaterialHolder::Save();
    // An app killed in the background keeps the double-get seconds already counted down.
    SaveDoubleGetSeconds();
}

void BattleCtr::OnChangedCharaStatus(const Status&) { Log::I("OnChangedCharaStatus no action"); }

void BattleCtr::OnDestroy() {
    if (mTicker) mTicker->Stop(*this);
    Referee& referee = Referee::Instance();
    // The referee outlives the scene and would keep pointers to this listener and its views. When
    // mReferee is null, OnStart left before registering anything, so there is nothing to take
    // back.
    if (mReferee != nullptr) {
        referee.SetListener(nullptr);
        referee.SetPartyActor(nullptr);
        referee.SetEnemyActor(nullptr);
    }
}

// ---- slot changes ----

bool BattleCtr::IsChangeableSlot(int kind, int index) {
    if (index < 0 || index >= BUTTON_COUNT) return false;
    // Kind 0 means the skill buttons and any other value the item buttons. The index counts from
    // 0, unlike the slotId in the rows, and a slot that is cooling down refuses a change.
    if (kind == 0) return !mSkillButtonList[static_cast<std::size_t>(index)]->IsCooltime();
    return !mItemButtonList[static_cast<std::size_t>(index)]->IsCooltime();
}

void BattleCtr::OnSkillChanged(int index, const std::optional<SkillChipTransactionData>& row) {
    // With a row the button is found by the row's own slotId and index is not used. Without one
    // the slot has been emptied, and index, counted from 0, names the button to switch off.
    if (row) {
        SetSkillChipButton(*row);
        // The other buttons got their through flag from the last BattleStart or BattleStop. This
        // one may have been set up since, so it takes the matching value from the ticker.
        if (SkillButtonController* button = SkillButtonAt(row->slotId, "skill chip"))
            button->SetThrough(!IsTicking());
        return;
    }
    if (index >= 0 && index < BUTTON_COUNT)
        mSkillButtonList[static_cast<std::size_t>(index)]->SetEnable(false);
}

void BattleCtr::OnItemChanged(int index, const std::optional<ItemChipTransactionData>& row) {
    if (row) {
        SetItemChipButton(*row);
        if (ItemButtonController* button = ItemButtonAt(row->slotId, "item chip"))
            button->SetThrough(!IsTicking());
        // As with skills, a filled slot ends here; only an emptied one goes on to the index.
        return;
    }
    if (index >= 0 && index < BUTTON_COUNT)
        mItemButtonList[static_cast<std::size_t>(index)]->SetEnable(false);
}

// ---- the double-get countdown and the kill (filled in by the reward code) ----

DoubleGetCountdown& BattleCtr::DoubleGet() {
    // Built on first use, so Stop and Save can be called even if Start never was.
    if (!mDoubleGet)
        mDoubleGet = std::make_unique<DoubleGetCountdown>(*this, mDoubleGetCell, mDoubleGetSecondData,
                                                          mDoubleGetCountLoop);
    return *mDoubleGet;
}

void BattleCtr::StartDoubleGetCountLoop() { DoubleGet().Start(); }

void BattleCtr::StopDoubleGetCountLoop() { DoubleGet().Stop(); }

void BattleCtr::SaveDoubleGetSeconds() { DoubleGet().Save(); }

// Does not create the countdown: as long as nothing has used it, double-get counts as off.
bool BattleCtr::IsDoubleGet() const { return mDoubleGet && mDoubleGet->IsDoubleGet(); }

int BattleCtr::GetDropNum(const Status& partyStatus) {
    return KillDrops::GetDropNum(mElementMaterialDropNum, partyStatus);
}

KillDropRates BattleCtr::DropRates() const {
    KillDropRates rates;
    rates.equipItemDropRate = mEquipItemDropRate;
    rates.equipItemDropClasses = mEquipItemDropClasses;
    rates.elementMaterialDropRates = mElementMaterialDropRates;
    rates.elementMaterialDropTotalRate = mElementMaterialDropTotalRate;
    rates.elementMaterialDropNum = mElementMaterialDropNum;
    rates.powerUpItemDropRate = mPowerUpItemDropRate;
    return rates;
}

BattleRewardHost& BattleCtr::RewardHost() {
    if (!mRewardHost) mRewardHost = std::make_unique<BattleRewardHost>(*this);
    return *mRewardHost;
}

void BattleCtr::GrantKillRewards() {
    StatusManager* party = mPartyActorController->GetStatusManager();
    if (party != nullptr) party->WhenVictoryHeal();
    if (mEnemyStatus) mEnemyStatus->RemoveAllAddStates(AddStateReason::SYSTEM);
    KillRewards::Kill kill;
    // Read after the victory heal, so the copy reflects what that heal did. Without a status
    // manager a default Status stands in, and the kill is still granted.
    kill.partyStatus = party != nullptr ? party->GetStatus() : Status{};
    // The two rates are added and not multiplied: a party rate of 1.0 and a coefficient of 0.25
    // give 1.25.
    kill.expRate = kill.partyStatus.getExpRate + mExpAddCoef;
    kill.enemyExp = mEnemyStatus ? mEnemyStatus->GetExp() : 0;
    kill.rates = DropRates();
    // The last flag needs both conditions, so an ordinary floor of such a dungeon does not set it,
    // and neither does the boss floor of another stage.
    kill.context = {IsDoubleGet(), mIsAutSell, mState->IsSozaiDungeon() && IsBossFloor()};
    // True on floors 5, 10, 15 and so on; floor 7 leaves a remainder of 2 and is not one.
    kill.isSaveFloor = mNowFloor % 5 == 0;
    KillRewards::Grant(kill, RewardHost());
    // The rewards may have added materials, so an item that was too expensive a moment ago may be
    // usable now.
    CheckItemChipUseable();
}

// ---- skills and items ----

SkillButtonController* BattleCtr::SkillButtonAt(int slotId, const char* what) {
    // Slot 1 is entry 0 of the list, and the last valid slot equals the list's size. A slot
    // outside that range is logged under the name in what and gives null, so one bad row costs its
    // own button and not the whole set-up.
    if (slotId < 1 || slotId > static_cast<int>(mSkillButtonList.size())) {
        Log::E(StringFormat("BattleCtr: {0} in slot {1} has no button; skipped", what, slotId));
        return nullptr;
    }
    return mSkillButtonList[static_cast<std::size_t>(slotId - 1)];
}

ItemButtonController* BattleCtr::ItemButtonAt(int slotId, const char* what) {
    if (slotId < 1 || slotId > static_cast<int>(mItemButtonList.size())) {
        Log::E(StringFormat("BattleCtr: {0} in slot {1} has no button; skipped", what, slotId));
        return nullptr;
    }
    return mItemButtonList[static_cast<std::size_t>(slotId - 1)];
}

void BattleCtr::SetAllSkillChipButtons() {
    // The party's own chips come first and the members' skills second. Both go by slotId into the
    // same buttons, so a member's skill replaces a chip that has the same slot.
    for (const SkillChipTransactionData& row :
         MyDatabase::Require<SkillChipTransactionTable>().SelectEquipItems())
        SetSkillChipButton(row);
    for (const MemberTransactionData& member :
         MyDatabase::Require<MemberTransactionTable>().SelectEquipItems())
        SetSkillChipButton(StatusUtil::GetSkillDataFromMemberData(member));
}

void BattleCtr::SetAllItemChipButtons() {
    for (const ItemChipTransactionData& row :
         MyDatabase::Require<ItemChipTransactionTable>().SelectEquipItems())
        SetItemChipButton(row);
}

// Works out the chip's cost, cool time and effect once and stores the results in a ChipAction. The
// party's rates are part of those numbers, so a change in them reaches the button only when this
// runs again, which OnChangedStatus sees to.
void BattleCtr::SetSkillChipButton(const SkillChipTransactionData& t) {
    SkillButtonController* button = SkillButtonAt(t.slotId, "skill chip");
    if (button == nullptr) return;
    if (!t.masterData)
        throw engine::GameError("BattleCtr: skill chip " + std::to_string(t.id) + " has no master");
    const SkillChipMasterData& m = *t.masterData;
    StatusManager& party = *mPartyActorController->GetStatusManager();
    const SkillChipData::CustomizeFactor c = SkillChipData::GetCustomizeFactor(t.customizeId);

    ChipAction action;
    action.kind = m.kind;
    action.animationId = m.animId;
    // The scaled cost is cut to a whole number before the party's reduction is applied, so 12.8
    // enters GetReduceUseMp as 12.
    action.useMp = party.GetReduceUseMp(
        Decimal::Truncate(StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_USE_MP, m.useMp, t.rank,
                                                           t.level, t.levelLimit, t.gradeValue, c.useMpCoef))
            .ToInt32());
    action.coolTime = party.GetRediceCooltime(
        StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_COOLTIME, m.coolTime, t.rank, t.level,
                                         t.levelLimit, t.gradeValue, c.coolTimeCoef)
            .ToFloat());
    action.specKind = m.specKind;
    // The customisation and the party's skill rate are multiplied into one coefficient first: 1.2
    // and 1.5 act as 1.8.
    action.specValue =
        StatusUtil::GetStatusValueForApp(m.specKind, m.specValue, t.rank, t.level, t.levelLimit, t.gradeValue,
                                         c.effectCoef * Decimal::FromFloat(party.GetSkillEffectRate()));
    action.atkNum = m.atkNum * c.atkNumScale;
    // Goes through the same conversion as an item's cool time. Rank, level and customisation do
    // not enter into it.
    action.availableTime = Decimal::Truncate(StatusUtil::GetOpstionStatusValueForApp(
                                                 Define::DB_STATUS_ID_COOLTIME, m.availableTime))
                               .ToInt32();
    action.addStateId = m.addStateId;
    action.addStateInvokeRate = m.addStateInvokeRate;

    // The size is set before the entry is written. Later calls ask for the same size, so the
    // actions of the other slots are kept.
    mSkillActions.resize(BUTTON_COUNT);
    mSkillActions[static_cast<std::size_t>(t.slotId - 1)] = action;
    // An unknown kind would be refused only after its MP was spent: the button never takes a tap.
    std::function<void()> onClick;
    if (IsKnownKind(action.kind)) {
        // The action is captured by value, so a tap uses the numbers worked out here until the
        // button is set up again with a new handler.
        onClick = [this, action] { OnClickSkillButton(action); };
    } else {
        Log::E(StringFormat("BattleCtr: skill chip {0} of unknown kind {1}; its button stays off", t.chipId,
                            m.kind));
    }
    button->SetButton(ResourceManager::GetSkillChipIcon(t.chipId), action.coolTime, NeedsThrough(action.kind),
                      std::move(onClick));
    button->SetNeedMp(action.useMp);
    button->CheckUseable(party.GetNowMp());
    // Comes after CheckUseable, so enough MP cannot decide in favour of a button that has no
    // handler.
    if (!IsKnownKind(action.kind)) button->SetInteractable(false);
}

// Mirrors SetSkillChipButton with two differences: the cost is a list of materials instead of MP,
// and there is no customisation.
void BattleCtr::SetItemChipButton(const ItemChipTransactionData& t) {
    ItemButtonController* button = ItemButtonAt(t.slotId, "item chip");
    if (button == nullptr) return;
    if (!t.masterData)
        throw engine::GameError("BattleCtr: item chip " + std::to_string(t.chipId) + " has no master");
    const ItemChipMasterData& m = *t.masterData;
    StatusManager& party = *mPartyActorController->GetStatusManager();

    ChipAction action;
    action.kind = m.kind;
    action.animationId = m.animId;
    action.useMaterialList = ParseMaterials(m.useMaterials);
    action.coolTime = party.GetRediceCooltime(
        StatusUtil::GetOpstionStatusValueForApp(Define::DB_STATUS_ID_COOLTIME, m.coolTime).ToFloat());
    action.specKind = m.specKind;
    // The zeros stand for rank, level limit and grade, which item chips do not have here. Only the
    // item's level and the party's item effect rate take part.
    action.specValue = StatusUtil::GetStatusValueForApp(m.specKind, m.specValue, 0, t.level, 0, 0,
                                                        Decimal::FromFloat(party.GetItemEffectRate()));
    action.atkNum = m.atkNum;
    action.availableTime = Decimal::Truncate(StatusUtil::GetOpstionStatusValueForApp(
                                                 Define::DB_STATUS_ID_COOLTIME, m.availableTime))
                               .ToInt32();
    action.addStateId = m.addStateId;
    action.addStateInvokeRate = m.addStateInvokeRate;

    mItemActions.resize(BUTTON_COUNT);
    mItemActions[static_cast<std::size_t>(t.slotId - 1)] = action;
    std::function<void()> onClick;
    if (IsKnownKind(action.kind)) {
        onClick = [this, action] { OnClickItemButton(action); };
    } else {
        Log::E(StringFormat("BattleCtr: item chip {0} of unknown kind {1}; its button stays off", t.chipId,
                            m.kind));
    }
    button->SetButton(ResourceManager::GetItemChipIcon(t.chipId), action.coolTime, NeedsThrough(action.kind),
                      std::move(onClick));
    button->SetNeedMaterial(action.useMaterialList);
    button->CheckUseable(FooterMaterialHolder::GetHaveMaterialList());
    if (!IsKnownKind(action.kind)) button->SetInteractable(false);
}

namespace {
std::string TapLog(const char* what, const BattleCtr::ChipAction& a) {
    // The text in what becomes part of the format string, so it must not contain braces.
    return StringFormat(std::string(what) +
                            " kind={0}, specKind={1}, specValue={2:0.#}, atkNum={3}, availableTime={4}, "
                            "addStateId={5}, addStateInvokeRate={6}",
                        a.kind, a.specKind, a.specValue, a.atkNum, a.availableTime, a.addStateId,
                        a.addStateInvokeRate);
}
} // namespace

void BattleCtr::OnClickSkillButton(const ChipAction& action) {
    Log::I(TapLog("OnClickSkillButton", action));
    // The MP is paid before the check, so the check already sees what is left and can switch off
    // skills that have become too expensive. The action is posted last.
    mPartyActorController->GetStatusManager()->UseMp(action.useMp);
    CheckSkillChipUseable();
    PostSkillAction(action, false);
}

void BattleCtr::OnClickItemButton(const ChipAction& action) {
    Log::I(TapLog("OnClickItemButton", action));
    for (const IdAndNumPair& pair : action.useMaterialList)
        FooterMaterialHolder::AddFooterMaterial(pair.mId, -pair.mNum);
    CheckItemChipUseable();
    PostSkillAction(action, false);
}

std::unique_ptr<SkillStatus> BattleCtr::GetSkillStatus(const Status& status, const Decimal& specValue,
                                                       int atkNum) {
    return std::make_unique<SkillStatus>(status, specValue, atkNum);
}

void BattleCtr::PostSkillAction(const ChipAction& a, bool isForcedHit) {
    StatusManager& party = *mPartyActorController->GetStatusManager();
    const Status status = party.GetStatus();
    // The action receives only a raw pointer to this status, so the carrier has to stay alive
    // until PostAction at the end of the method has returned.
    std::unique_ptr<SkillStatus> carrier = GetSkillStatus(status, a.specValue, a.atkNum);
    // Empty at first because actor, target and reason are constructor arguments that differ by
    // kind. Each case that does not throw fills it, so it can be dereferenced below.
    std::optional<BattleAction> action;
    switch (a.kind) {
    case KIND_ATTACK:
        action.emplace(carrier.get(), Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::SKILL);
        action->SetAttack(a.animationId, isForcedHit);
        break;
    case KIND_HEAL: {
        AudioManager::PlaySound(Define::SOUND_HEAL_1);
        action.emplace(carrier.get(), Referee::ActorId::Party, Referee::TargetId::Self, HealReason::SKILL);
        const auto [hp, mp] = HealAmounts(a.specKind, a.specValue, status);
        action->SetHeal(hp, mp);
        break;
    }
    case KIND_BUFF:
        // A buff sets no heal amount. What it does comes from the state attached after the switch,
        // and the same is true of a debuff.
        AudioManager::PlaySound(Define::SOUND_SUCCESS);
        action.emplace(carrier.get(), Referee::ActorId::Party, Referee::TargetId::Self, HealReason::SKILL);
        break;
    case KIND_DEBUFF:
        AudioManager::PlaySound(Define::SOUND_FAILED);
        action.emplace(carrier.get(), Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::SKILL);
        break;
    default:
        throw engine::GameError("BattleCtr: chip kind " + std::to_string(a.kind) + " has no action");
    }
    // Attached after the switch, so it serves the four kinds alike: an attack can carry poison in
    // addition to its damage.
    if (const std::optional<BattleAction::AddStateInfo> state = StatePayload(a))
        action->SetAddStateInfo(state->addStateId, state->invokeRate, state->kind, state->value, state->time);
    Referee::PostAction(*action);
}

void BattleCtr::CheckSkillChipUseable() {
    const int mp = mPartyActorController->GetStatusManager()->GetNowMp();
    for (SkillButtonController* button : mSkillButtonList)
        button->CheckUseable(mp);
}

void BattleCtr::CheckItemChipUseable() {
    // The amounts are fetched once, so the buttons are judged by the same holdings.
    const std::vector<IdAndNumPair> held = FooterMaterialHolder::GetHaveMaterialList();
    for (ItemButtonController* button : mItemButtonList)
        button->CheckUseable(held);
}

// The covers tell of silence and panic; a lock of every button (the tutorial's) is not one of them.
void BattleCtr::SetAllSkillDisable(bool disable) {
    // Before the party is bound there is no handler, and 0 MP is assumed. On release each button
    // is checked again, because the MP may have changed while the lock was on.
    const int mp = mPartyHandler ? mPartyHandler->GetNowMp() : 0;
    for (SkillButtonController* button : mSkillButtonList) {
        button->SetForceDisable(disable);
        if (!disable) button->CheckUseable(mp);
    }
}

void BattleCtr::SetAllItemDisable(bool disable) {
    const std::vector<IdAndNumPair> held = FooterMaterialHolder::GetHaveMaterialList();
    for (ItemButtonController* button : mItemButtonList) {
        button->SetForceDisable(disable);
        // As with skills, lifting the lock does not by itself make an item usable; the materials
        // must still suffice.
        if (!disable) button->CheckUseable(held);
    }
}

// ---- the party's reports ----

BattleCtr::PartyActorEventHandler::PartyActorEventHandler(BattleCtr& parent, const StatusManager& party)
    : mParent(&parent),
      mNowHp(party.GetNowHp()),
      mMaxHp(party.GetMaxHp()),
      mNowMp(party.GetNowMp()),
      mMaxMp(party.GetMaxMp()) {}

// Rebuilds only the buttons whose stored numbers depend on what has changed. Cool time enters into
// both sorts, MP cost and skill effect into skills, item effect into items. Without a rebuild the
// buttons would keep the values worked out with the old status.
void BattleCtr::PartyActorEventHandler::OnChangedStatus(StatusManager& sm, const Status& before) {
    const Status now = sm.GetStatus();
    bool rebuilt = false;
    if (now.cooltime != before.cooltime || now.cooltimeRate != before.cooltimeRate) {
        mParent->SetAllSkillChipButtons();
        mParent->SetAllItemChipButtons();
        rebuilt = true;
    } else if (now.useMp != before.useMp || now.useMpRate != before.useMpRate ||
               now.skillEffectRate != before.skillEffectRate) {
        mParent->SetAllSkillChipButtons();
        if (now.itemEffectRate != before.itemEffectRate) mParent->SetAllItemChipButtons();
        rebuilt = true;
    } else if (now.itemEffectRate != before.itemEffectRate) {
        mParent->SetAllItemChipButtons();
    }
    OnChangedHp(sm.GetNowHp(), sm.GetMaxHp());
    // Rebuilding the skill buttons has already checked each against the current MP, so the check
    // is left out then. A change that touches items alone leaves rebuilt false, and the skills are
    // still checked.
    OnChangedMp(sm.GetNowMp(), sm.GetMaxMp(), !rebuilt);
}

void BattleCtr::PartyActorEventHandler::OnChangedHp(int now, int max) {
    // The constructor stores the party's values at binding time, so a first report with the same
    // numbers does nothing here.
    if (now == mNowHp && max == mMaxHp) return;
    mNowHp = now;
    mMaxHp = max;
    // The maximum goes first: when HP rises from 100 of 100 to 120 of 150, the value 120 is set
    // after the new limit of 150 and not against the old 100.
    mParent->SetHpMax(max);
    mParent->SetHpValue(now);
}

void BattleCtr::PartyActorEventHandler::OnChangedMp(int now, int max, bool check) {
    if (now == mNowMp && max == mMaxMp) return;
    // The new MP is stored even while the party is silenced, so the check made when the silence
    // ends works with the current amount.
    mNowMp = now;
    mMaxMp = max;
    mParent->SetMpMax(max);
    mParent->SetMpValue(now);
    // During a silence the buttons are locked, so their check is left to SetAllSkillDisable when
    // the lock is lifted.
    if (check && !mIsSilent) {
        for (SkillButtonController* button : mParent->GetSkillButtons())
            button->CheckUseable(now);
    }
}

void BattleCtr::PartyActorEventHandler::OnAddState(const BuffInfo& buff) {
    // Silence locks the skills and panic the items, each with its own cover, so the two can
    // overlap without disturbing each other. Other states change nothing here.
    if (buff.GetAddStateId() == StatusManager::STATE_ID_SILENT) {
        mIsSilent = true;
        ShowIf(mParent->mSkillBlockPanel, true);
        mParent->SetAllSkillDisable(true);
    } else if (buff.GetAddStateId() == StatusManager::STATE_ID_PANIC) {
        ShowIf(mParent->mItemBlockPanel, true);
        mParent->SetAllItemDisable(true);
    }
}

void BattleCtr::PartyActorEventHandler::OnRemoveState(const BuffInfo& buff) {
    if (buff.GetAddStateId() == StatusManager::STATE_ID_SILENT) {
        // Clears the flag as well as the lock; if it stayed set, OnChangedMp would go on skipping
        // the check after the silence is over.
        mIsSilent = false;
        ShowIf(mParent->mSkillBlockPanel, false);
        mParent->SetAllSkillDisable(false);
    } else if (buff.GetAddStateId() == StatusManager::STATE_ID_PANIC) {
        ShowIf(mParent->mItemBlockPanel, false);
        mParent->SetAllItemDisable(false);
    }
}
