/*
 * Runs a battle on a released stage, answering the battle controller's questions and its two
 * outcomes from one row, mDungeonData. Player progress such as the start floor comes from the row
 * itself, while boss, level, name and drops come through the master data joined to it. A won fight
 * goes through StageProgress, may swap the row for the next stage, and then schedules the restart.
 * A lost one stores the floor to start again from.
 */
#include "battle/modes/StageBattleState.h"

#include "battle/modes/ModeTexts.h"
#include "battle/modes/StageProgress.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/combat/Referee.h"
#include "ui/ToastManager.h"
#include "engine/core/GameObject.h"

// Throws while no stage is set, so the getters below never read an empty row.
const DungeonClearTransactionData& StageBattleState::GetDungeonData() const {
    if (!mDungeonData) throw engine::GameError("StageBattleState: no stage");
    return *mDungeonData;
}

const DungeonMasterData& StageBattleState::Master() const {
    const DungeonClearTransactionData& data = GetDungeonData();
    // The row can exist without its join, so this failure is told apart from a missing stage and
    // names the stage id.
    if (!data.masterData)
        throw engine::GameError("StageBattleState: stage " + std::to_string(data.dungeonId) +
                                " without its master row");
    return *data.masterData;
}

int StageBattleState::GetStartFloor() const { return GetDungeonData().startFloorNum; }
int StageBattleState::GetBossId() const { return Master().bossId; }
int StageBattleState::GetBossFloor() const { return Master().floor; }
int StageBattleState::GetEnemyLevel() const { return Master().level; }
std::string StageBattleState::GetStageName() const { return StageNameText(Master().nameId); }

std::string StageBattleState::GetInterruptMessage() const {
    return std::string(Define::ENTER) + TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_STAGE);
}

std::string StageBattleState::GetGameoverMessage() const {
    return TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_STAGE);
}

DropItemInfoMasterData StageBattleState::GetDropItemInfoMasterData() const {
    std::optional<DropItemInfoMasterData> row =
        MyDatabase::Require<DropItemInfoMasterTable>().SelectFromPrimaryKey(Master().dropItemInfoId);
    // The id comes from the master row, so a miss means the two tables disagree; throwing keeps
    // the battle from running with empty drop rates.
    if (!row)
        throw engine::GameError("StageBattleState: no drop row " + std::to_string(Master().dropItemInfoId));
    return *row;
}

DungeonSubMasterData StageBattleState::GetDungeonSubMasterData() const {
    const DungeonClearTransactionData& data = GetDungeonData();
    if (!data.subSpecData)
        throw engine::GameError("StageBattleState: stage " + std::to_string(data.dungeonId) +
                                " without its sub data");
    return *data.subSpecData;
}

std::vector<int> StageBattleState::GetExceptionMonsterIds() const {
    return StringUtil::ParseNumsArrayStringToIntList(Master().exceptionMonsterIds);
}

void StageBattleState::OnPartyGameover(BattleCtr& c) {
    StageProgress::OnGameover(*mDungeonData, c.GetNowFloor());
}

void StageBattleState::OnEnemyGameover(BattleCtr& c) {
    // Called only for its throw: OnKill below dereferences mDungeonData and writes to the tables.
    GetDungeonData();
    const StageProgress::KillResult result = StageProgress::OnKill(*mDungeonData, c.IsBossFloor());
    if (result.isFirstClear) {
        // Without a scene object just the toast is skipped; the header still gets the new coin
        // count.
        if (engine::GameObject* mono = c.GetMono()) ToastManager::ShowGetReward(c, *mono);
        c.SetCoin(result.coinNum);
    }
    // The new stage takes over at once; the hand-off still names the old one until a game over.
    const bool isNewStage = result.releasedStage.has_value();
    // Depends on the release and not on the first clear: a repeated boss kill can still release a
    // next stage that is locked.
    if (isNewStage) {
        mDungeonData = result.releasedStage->Copy();
        // Runs after the swap, so the getters already answer for the new stage.
        c.CommonInit();
    }
    c.IncrementFloorNum(isNewStage);
    c.PostDeley(
        [&c, isNewStage] {
            // The callback fires after the delay, so the battle may have ended or the party may
            // have died meanwhile; both are checked then, not when it is posted.
            if (c.IsBattleEnded()) return;
            if (c.GetPartyActorController().IsAlive()) {
                c.BattleRestart(isNewStage);
            } else {
                Referee::Instance().ForceGameover();
            }
        },
        c.GetStartDelay() + EnemyActorController::DEAD_DURATION);
}
