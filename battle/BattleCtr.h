#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/views/PartyActorControllerListener.h"
#include "data/IdAndNumPair.h"
#include "data/tables/master/DropItemInfoMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "engine/core/GameError.h"
#include "engine/core/Task.h"
#include "foundation/Decimal.h"
#include "foundation/Ticker.h"
#include "menu/base/AbstractBaseCtr.h"
#include "model/combat/BattleAction.h"
#include "model/combat/RefereeEventListener.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class BattleRewardHost;
class DoubleGetCountdown;
class DropAnimation;
class EnemyActorController;
struct KillDropRates;
class EnemyStatus;
class ItemButtonController;
class MemberActorController;
class MemberStatus;
class PartyActorController;
class Referee;
class SkillButtonController;
class SkillStatus;
class StateCell;
class StatusManager;
class ToastAreaController;

// The stage's data matches no monster: the battle cannot draw an enemy.
class NoEnemyCandidateError : public engine::GameError {
public:
    using GameError::GameError;
};

// The battle scene's controller: takes the stage or quest the menu handed over, draws and levels
// each floor's enemy, runs the beat of each fight and charges its stamina, fills the skill and item
// buttons from the equipped chips and fires them, and pauses and leaves the battle. What a kill
// grants is the reward code's (GrantKillRewards); what follows a kill or a fall is the mode's.
//
// Scene references: the views, buttons, panels and labels below; views and buttons left unwired
// are placed from their templates under the wired slot objects, so both controllers of the scene
// share one layout.
class BattleCtr : public AbstractBaseCtr, public TickerEventListener, public RefereeEventListener {
public:
    static constexpr int BUTTON_COUNT = 6;
    static constexpr int MEMBER_COUNT = 3;
    static constexpr float NO_MEMBER_PARTY_X = 212.0f;
    static constexpr float FIRST_FIGHT_DELAY = 0.6f;
    static constexpr float MAX_EXP_ADD_COEF = 3.0f;
    static constexpr float EXP_COEF_PER_STONE = 0.03f;
    static constexpr int MAX_ENEMY_LEVEL_SPREAD = 30;
    static constexpr int SOZAI_ELEMENT_DROP_NUM = 75;
    static constexpr float GAMEOVER_DIALOG_DELAY = 0.5f;
    static constexpr float CONTINUE_BATTLE_DELAY = 10.0f;

    // The mode: what the stage or quest supplies, and what follows a kill or a fall.
    class AbstractBattleState {
    public:
        virtual ~AbstractBattleState() = default;
        virtual void OnPartyGameover(BattleCtr& c) = 0;
        virtual void OnEnemyGameover(BattleCtr& c) = 0;
        virtual int GetStartFloor() const = 0;
        virtual int GetBossId() const = 0;
        virtual int GetBossFloor() const = 0;
        virtual int GetEnemyLevel() const = 0;
        virtual std::string GetStageName() const = 0;
        virtual std::string GetInterruptMessage() const = 0;
        virtual std::string GetGameoverMessage() const = 0;
        virtual DropItemInfoMasterData GetDropItemInfoMasterData() const = 0;
        virtual DungeonSubMasterData GetDungeonSubMasterData() const = 0;
        virtual std::vector<int> GetExceptionMonsterIds() const = 0;
        virtual bool IsSozaiDungeon() const = 0;

        void SetStage(const DungeonClearTransactionData& data) { mDungeonData = data.Copy(); }
        void SetStage(const QuestTransactionData& data) { mQuestData = data.Copy(); }

    protected:
        std::optional<DungeonClearTransactionData> mDungeonData;
        std::optional<QuestTransactionData> mQuestData;
    };

    // The party view's listener: passes HP and MP on to the header, follows silence and panic with
    // the covers, and sets the buttons again when a value they are computed from changes.
    class PartyActorEventHandler : public PartyActorControllerListener {
    public:
        PartyActorEventHandler(BattleCtr& parent, const StatusManager& party);
        void OnChangedStatus(StatusManager& sm, const Status& before) override;
        void OnChangedHp(int now, int max) override;
        void OnChangedMp(int now, int max) override { OnChangedMp(now, max, true); }
        void OnChangedMp(int now, int max, bool check);
        void OnAddState(const BuffInfo& buff) override;
        void OnRemoveState(const BuffInfo& buff) override;
        bool IsSilent() const { return mIsSilent; }
        int GetNowMp() const { return mNowMp; }

    private:
        BattleCtr* mParent;
        int mNowHp;
        int mMaxHp;
        int mNowMp;
        int mMaxMp;
        bool mIsSilent = false;
    };

    // What one chip's button fires, computed once when the button is set.
    struct ChipAction {
        int kind = 0;
        int animationId = 0;
        int specKind = 0;
        Decimal specValue;
        int atkNum = 0;
        int availableTime = 0;
        int addStateId = 0;
        int addStateInvokeRate = 0;
        int useMp = 0;
        std::vector<IdAndNumPair> useMaterialList;
        float coolTime = 0.0f;
    };

    // The stage or quest of the next battle scene (the menu, and a stage's game over).
    static void SetStage(const DungeonClearTransactionData& data);
    static void SetStage(const QuestTransactionData& data);

    BattleCtr();
    ~BattleCtr() override;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool IsMenuScene() const override { return false; }
    engine::GameObject& GetViewParent() override;
    void OnClickPauseButton() override;
    void OnClickExitButton() override {}
    void OnClickStageButton() override;
    void OnClickRestartButton();
    bool IsChangeableSlot(int kind, int index) override;
    void OnSkillChanged(int index, const std::optional<SkillChipTransactionData>& row) override;
    void OnItemChanged(int index, const std::optional<ItemChipTransactionData>& row) override;
    void OnChangedCharaStatus(const Status& status) override;

    void OnTick() override;
    void OnPartyGameover() override;
    void OnEnemyGameover() override;

    virtual std::unique_ptr<AbstractBattleState> GetBattleState();
    virtual std::unique_ptr<EnemyStatus> GetEnemyStatus(const MonsterMasterData& data, int& level,
                                                        bool isBoss, bool isMutationAble);
    using AbstractBaseCtr::OnClickItemButton;
    virtual void OnClickItemButton(const ChipAction& action);
    virtual std::unique_ptr<SkillStatus> GetSkillStatus(const Status& status, const Decimal& specValue,
                                                        int atkNum);
    virtual void BattleStart();
    // Element materials of one drop: the stage's count jittered, with the party's bonus.
    virtual int GetDropNum(const Status& partyStatus);

    int GetNowFloor() const { return mNowFloor; }
    int GetNowRound() const { return mNowRound; }
    int GetBossFloor() const { return mBossFloor; }
    float GetStartDelay() const { return mStartDelay; }
    bool IsBossFloor() const { return mNowFloor == mBossFloor; }
    bool IsPartyGameOver() const { return mIsPartyGameOver; }
    void IncrementFloorNum(bool isFirst);
    void BattleRestart(bool isFirst);
    void BattleStop();
    void TickStart();
    void TickStop();
    void CommonInit();
    void InitStage(int imageId);
    void UpdateStageLabel();
    void SetEnemy(int enemyLevel, const DungeonSubMasterData& sub, bool isBoss, int bossId);
    void StartAutoHealLoop();
    void StopAutoHeal();

    // Leaving: back to the menu, or the same stage again (after a lost stage battle).
    void BackMenu();
    void ContinueBattle();

    void SetAllSkillChipButtons();
    void SetAllItemChipButtons();
    void SetSkillChipButton(const SkillChipTransactionData& t);
    void SetItemChipButton(const ItemChipTransactionData& t);
    void OnClickSkillButton(const ChipAction& action);
    void PostSkillAction(const ChipAction& action, bool isForcedHit);
    void CheckSkillChipUseable();
    void CheckItemChipUseable();
    void SetAllSkillDisable(bool disable);
    void SetAllItemDisable(bool disable);

    // The double-get countdown and its seconds; the reward code owns them.
    void StartDoubleGetCountLoop();
    void StopDoubleGetCountLoop();
    void SaveDoubleGetSeconds();
    bool IsDoubleGet() const;
    // The stage's drop chances, as a kill draws them.
    KillDropRates DropRates() const;
    BattleRewardHost& RewardHost();
    // The battle has ended: the party fell, the player left, or the quest was cleared. Nothing
    // starts a fight any more.
    bool IsBattleEnded() const { return mIsPartyGameOver || mIsQuestCleared; }
    void SetQuestCleared() { mIsQuestCleared = true; }

    // Read by the modes, the reward code and tests.
    AbstractBattleState* GetState() const { return mState.get(); }
    PartyActorController& GetPartyActorController() const { return *mPartyActorController; }
    EnemyActorController& GetEnemyActorController() const { return *mEnemyActorController; }
    const std::vector<MemberActorController*>& GetMemberActorControllers() const {
        return mMemberActorControllerList;
    }
    const std::vector<SkillButtonController*>& GetSkillButtons() const { return mSkillButtonList; }
    const std::vector<ItemButtonController*>& GetItemButtons() const { return mItemButtonList; }
    const std::vector<ChipAction>& GetSkillActions() const { return mSkillActions; }
    const std::vector<ChipAction>& GetItemActions() const { return mItemActions; }
    EnemyStatus* GetEnemy() const { return mEnemyStatus.get(); }
    engine::GameObject* GetPausePanel() const { return mPausePanel; }
    engine::GameObject* GetBattleFinishPanel() const { return mBattleFinishPanel; }
    engine::GameObject* GetSkillBlockPanel() const { return mSkillBlockPanel; }
    engine::GameObject* GetItemBlockPanel() const { return mItemBlockPanel; }
    engine::Text* GetStageLabel() const { return mStageLabel; }
    engine::Image* GetStageBackground() const { return mStageBackground; }
    engine::GameObject* GetMono() const { return mMono; }
    ToastAreaController* GetToastAreaController() const { return mToastAreaController; }
    DropAnimation* GetDropItemBase() const { return mDropItemBase; }
    engine::Animator* GetLevelUpEffectAnimator() const { return mLevelUpEffectAnimator; }
    engine::Text* GetLevelUpToastBase() const { return mLevelUpToastBase; }
    StateCell* GetDoubleGetCell() const { return mDoubleGetCell; }
    bool IsTicking() const { return mTicker != nullptr && mTicker->IsRunning(); }
    bool IsAutSell() const { return mIsAutSell; }
    float GetExpAddCoef() const { return mExpAddCoef; }
    int GetEnemyLevel() const { return mEnemyLevel; }
    int GetEquipItemDropRate() const { return mEquipItemDropRate; }
    const std::vector<int>& GetEquipItemDropClasses() const { return mEquipItemDropClasses; }
    const std::vector<int>& GetElementMaterialDropRates() const { return mElementMaterialDropRates; }
    int GetElementMaterialDropTotalRate() const { return mElementMaterialDropTotalRate; }
    int GetElementMaterialDropNum() const { return mElementMaterialDropNum; }
    int GetPowerUpItemDropRate() const { return mPowerUpItemDropRate; }
    const std::vector<int>& GetExceptionMonsterIds() const { return mExceptionMonsterIds; }
    const std::optional<std::vector<MonsterMasterData>>& GetEnemyDataList() const { return mEnemyDataList; }
    std::optional<TotalOptionTransactionData>& DoubleGetSecondData() { return mDoubleGetSecondData; }
    engine::TaskHandle& DoubleGetCountLoop() { return mDoubleGetCountLoop; }
    engine::TaskHandle& ContinueBattleTask() { return mContinueBattleTask; }
    void SetPartyGameOver() { mIsPartyGameOver = true; }

    // Pure rules of the set-up, for the controller and its tests.
    static int ElementMaterialDropNum(int enemyLevel, bool isSozaiDungeon);
    static int EnemyLevelSpread(int enemyLevel);
    static float ExpAddCoef(int64_t reincarnateStones);
    static std::string StageLabel(const std::string& name, int round, int floor, int bossFloor);
    // The timed state a chip's action carries, or none (state id 0); a poison lasts 3 to 12 s (one draw).
    static std::optional<BattleAction::AddStateInfo> StatePayload(const ChipAction& action);
    // The heal of a heal chip's action: {HP, MP}.
    static std::pair<int, int> HealAmounts(int specKind, const Decimal& specValue, const Status& status);

protected:
    // Whether the scene needs the menu's hand-off; the tutorial's battle brings its own stage.
    virtual bool NeedsHandOff() const { return true; }
    // The kill's grants between the fight's stop and the mode's turn: victory heal, experience,
    // drops, the element save on every fifth floor, the item buttons' re-check.
    virtual void GrantKillRewards();

private:
    DoubleGetCountdown& DoubleGet();
    void ShowGameoverDialog();
    void PlaceViews();
    void BindPartyAndMembers();
    void BeginFirstFight();
    SkillButtonController* SkillButtonAt(int slotId, const char* what);
    ItemButtonController* ItemButtonAt(int slotId, const char* what);

    StateCell* mDoubleGetCell = nullptr;
    engine::TaskHandle mDoubleGetCountLoop;
    std::optional<TotalOptionTransactionData> mDoubleGetSecondData;
    engine::GameObject* mViewParent = nullptr;
    engine::GameObject* mMono = nullptr;
    engine::Text* mStageLabel = nullptr;
    engine::Image* mStageBackground = nullptr;
    std::vector<SkillButtonController*> mSkillButtonList;
    std::vector<ItemButtonController*> mItemButtonList;
    engine::GameObject* mPausePanel = nullptr;
    engine::GameObject* mBattleFinishPanel = nullptr;
    engine::Button* mRestartButton = nullptr;
    engine::GameObject* mSkillBlockPanel = nullptr;
    engine::GameObject* mItemBlockPanel = nullptr;
    std::unique_ptr<Ticker> mTicker;
    Referee* mReferee = nullptr;
    PartyActorController* mPartyActorController = nullptr;
    EnemyActorController* mEnemyActorController = nullptr;
    std::vector<MemberActorController*> mMemberActorControllerList;
    ToastAreaController* mToastAreaController = nullptr;
    std::unique_ptr<AbstractBattleState> mState;
    DungeonSubMasterData mDungeonSubData;
    int mEnemyLevel = 0;
    int mBossId = 0;
    int mBossFloor = 0;
    int mNowFloor = 1;
    int mNowRound = 1;
    std::string mStageName;
    float mStartDelay = 0.5f;
    bool mIsPartyGameOver = false;
    bool mIsAutSell = false;
    float mExpAddCoef = 0.0f;
    int mEquipItemDropRate = 0;
    std::vector<int> mEquipItemDropClasses;
    std::vector<int> mElementMaterialDropRates;
    int mElementMaterialDropTotalRate = 0;
    int mElementMaterialDropNum = 0;
    int mPowerUpItemDropRate = 0;
    std::vector<int> mExceptionMonsterIds;
    std::optional<std::vector<MonsterMasterData>> mEnemyDataList;
    engine::TaskHandle mContinueBattleTask;
    bool mIsQuestCleared = false;
    std::unique_ptr<DoubleGetCountdown> mDoubleGet;
    std::unique_ptr<BattleRewardHost> mRewardHost;
    DropAnimation* mDropItemBase = nullptr;
    engine::Animator* mLevelUpEffectAnimator = nullptr;
    engine::Text* mLevelUpToastBase = nullptr;

    // Slots the unwired views and buttons are placed under.
    engine::GameObject* mPartySlot = nullptr;
    engine::GameObject* mEnemySlot = nullptr;
    std::vector<engine::GameObject*> mMemberSlots;
    std::vector<engine::GameObject*> mSkillButtonSlots;
    std::vector<engine::GameObject*> mItemButtonSlots;
    engine::GameObject* mToastSlot = nullptr;
    engine::GameObject* mDropSlot = nullptr;

    // The fighters outlive the views' teardown, which still talks to them.
    std::unique_ptr<EnemyStatus> mEnemyStatus;
    std::vector<std::unique_ptr<MemberStatus>> mMemberStatuses;
    std::shared_ptr<PartyActorEventHandler> mPartyHandler;
    std::vector<ChipAction> mSkillActions;
    std::vector<ChipAction> mItemActions;
};
