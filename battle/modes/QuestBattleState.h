#pragma once

#include <string_view>

#include "battle/BattleCtr.h"

// A one-time quest, or the daily materials dungeon: it ends at its boss.
class QuestBattleState : public BattleCtr::AbstractBattleState {
public:
    static constexpr float CLEAR_DIALOG_DELAY = 1.2f;

    void OnPartyGameover(BattleCtr&) override {}
    void OnEnemyGameover(BattleCtr& c) override;
    int GetStartFloor() const override { return 0; }
    int GetBossId() const override { return Quest().bossId; }
    int GetBossFloor() const override { return Quest().floor; }
    int GetEnemyLevel() const override { return Quest().level; }
    std::string GetStageName() const override;
    std::string GetInterruptMessage() const override;
    std::string GetGameoverMessage() const override { return ""; }
    DropItemInfoMasterData GetDropItemInfoMasterData() const override;
    DungeonSubMasterData GetDungeonSubMasterData() const override;
    std::vector<int> GetExceptionMonsterIds() const override;
    bool IsSozaiDungeon() const override;

    // The equipment classes a quest of this level drops (a repeated class weighs more).
    static std::string_view EquipItemDropClasses(int questLevel);

    const QuestTransactionData& Quest() const;

private:
    const QuestMasterData& Master() const;
};
