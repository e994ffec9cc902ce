/*
 * Declares the battle state that reads everything from one stage row and moves on to the next
 * stage when a kill releases it.
 */
#pragma once

#include "battle/BattleCtr.h"

// A released stage, fought floor after floor in endless laps.
class StageBattleState : public BattleCtr::AbstractBattleState {
public:
    void OnPartyGameover(BattleCtr& c) override;
    void OnEnemyGameover(BattleCtr& c) override;
    int GetStartFloor() const override;
    int GetBossId() const override;
    int GetBossFloor() const override;
    int GetEnemyLevel() const override;
    std::string GetStageName() const override;
    std::string GetInterruptMessage() const override;
    std::string GetGameoverMessage() const override;
    DropItemInfoMasterData GetDropItemInfoMasterData() const override;
    DungeonSubMasterData GetDungeonSubMasterData() const override;
    std::vector<int> GetExceptionMonsterIds() const override;
    // False keeps these stages out of the rules reserved for the materials dungeon.
    bool IsSozaiDungeon() const override { return false; }

    // The returned reference points into mDungeonData, which a kill can replace, so don't hold it
    // across OnEnemyGameover.
    const DungeonClearTransactionData& GetDungeonData() const;

private:
    const DungeonMasterData& Master() const;
};
