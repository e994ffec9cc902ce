#pragma once

#include <memory>

#include "battle/BattleCtr.h"
#include "tutorial/TutorialGuide.h"

// Step 1 of the tutorial: five scripted floors in the battle scene. Floors 1 and 2 are plain fights
// against dummies that never attack, floor 3 waits for the player's first skill, floor 4 brings a
// dummy that hits back and teaches the items, floor 5 is the boss, whose fall completes the step.
// Every lesson is a talk with a pointing hint at the control it is about.
class TutorialBattleCtr : public BattleCtr {
public:
    static constexpr int BOSS_ID = 7011;
    static constexpr int DUMMY_ID = 8023;
    static constexpr int BOSS_FLOOR = 5;
    static constexpr int SKILL_FLOOR = 3;
    static constexpr int ITEM_FLOOR = 4;
    static constexpr int DROP_NUM = 3;
    // The finishing hit of the item lesson: sure, critical, and more than any dummy can take.
    static constexpr int FINISHING_POWER = 99999999;
    static constexpr int FINISHING_ANIMATION = 9;
    static constexpr float FINISHING_DELAY = 0.5f;
    static constexpr float BACK_MENU_DELAY = 0.5f;
    static constexpr const char* STAGE_NAME = "チュートリアル はじめての戦い";

    class TutorialBattleState;

    void OnStart() override;
    void SetHpValue(int value) override;
    void OnClickStageButton() override;
    void OnEnemyGameover() override;
    std::unique_ptr<AbstractBattleState> GetBattleState() override;
    std::unique_ptr<EnemyStatus> GetEnemyStatus(const MonsterMasterData& data, int& level, bool isBoss,
                                                bool isMutationAble) override;
    using BattleCtr::OnClickItemButton;
    void OnClickItemButton(const ChipAction& action) override;
    std::unique_ptr<SkillStatus> GetSkillStatus(const Status& status, const Decimal& specValue,
                                                int atkNum) override;
    void BattleStart() override;
    // Every kill of the tutorial gives the same fire, whatever the party's bonus.
    int GetDropNum(const Status&) override { return DROP_NUM; }

    // The controller's own hint (the mode keeps another).
    void ShowOnePoint(const engine::GameObject& target) {
        mOnePointController.PointAt(GetViewParent(), target);
    }
    void DismissOnePoint() { mOnePointController.Dismiss(); }
    OnePointPanelController* GetOnePoint() const { return mOnePointController.Get(); }
    bool IsAlreadyDamage() const { return mIsAlreadyDamage; }

    // What the lessons point at.
    engine::GameObject* SkillButton() const;
    engine::GameObject* ItemButton() const;
    engine::GameObject* FireMaterial() const;
    engine::GameObject* MpGauge() const;
    engine::GameObject* Stamina() const;

    // The talk of a fight's start, or none.
    static const char* StartTalk(int floor);

protected:
    bool NeedsHandOff() const override { return false; }

private:
    void Talk(const char* name, float delay, TutorialGuide::Action finish,
              std::vector<TutorialGuide::Action> interrupts = {});
    void FinishingHit();

    TutorialHint mOnePointController;
    bool mIsAlreadyDamage = false;
    std::optional<int> mLastHp;
};

// The tutorial battle's mode: its own stage, no interrupt or game-over texts, and the talk after
// each floor's kill.
class TutorialBattleCtr::TutorialBattleState : public BattleCtr::AbstractBattleState {
public:
    void OnPartyGameover(BattleCtr& c) override;
    void OnEnemyGameover(BattleCtr& c) override;
    int GetStartFloor() const override { return 0; }
    int GetBossId() const override { return BOSS_ID; }
    int GetBossFloor() const override { return BOSS_FLOOR; }
    int GetEnemyLevel() const override { return 1; }
    std::string GetStageName() const override { return STAGE_NAME; }
    std::string GetInterruptMessage() const override { return ""; }
    std::string GetGameoverMessage() const override { return ""; }
    DropItemInfoMasterData GetDropItemInfoMasterData() const override;
    DungeonSubMasterData GetDungeonSubMasterData() const override;
    std::vector<int> GetExceptionMonsterIds() const override { return {}; }
    bool IsSozaiDungeon() const override { return false; }

    // The step after a floor's talk: the next floor, or on the boss floor the step's completion.
    void EnemyGameoverAction(TutorialBattleCtr& c);
    OnePointPanelController* GetOnePoint() const { return mOnePointController.Get(); }

private:
    TutorialHint mOnePointController;
};
