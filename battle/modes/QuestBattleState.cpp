/*
 * Supplies a battle with the values of one quest and decides what follows when an enemy falls. The
 * getters go through Quest and Master, which throw when their data is missing, so the quest must
 * be set before they are used. OnEnemyGameover either ends the quest at the boss, with rewards and
 * a dialog, or moves on to the next floor.
 */
#include "battle/modes/QuestBattleState.h"

#include <array>
#include <utility>

#include "battle/modes/ModeTexts.h"
#include "battle/modes/QuestDropClasses.h"
#include "battle/modes/StageProgress.h"
#include "data/DbTransaction.h"
#include "model/clock/DungeonRewardManager.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/ToastManager.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/MyDatabase.h"
#include "engine/core/GameObject.h"
#include "data/tables/master/QuestMasterTable.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/combat/Referee.h"

std::string_view QuestBattleState::EquipItemDropClasses(int questLevel) {
    // The index is used as it comes, so RowIndexOf has to return a valid row; a negative value
    // would turn into a huge one in the cast.
    return QuestDropClasses::Rows()[static_cast<std::size_t>(QuestDropClasses::RowIndexOf(questLevel))]
        .classes;
}

const QuestTransactionData& QuestBattleState::Quest() const {
    if (!mQuestData) throw engine::GameError("QuestBattleState: no quest");
    return *mQuestData;
}

const QuestMasterData& QuestBattleState::Master() const {
    const QuestTransactionData& quest = Quest();
    if (!quest.masterData)
        throw engine::GameError("QuestBattleState: quest " + std::to_string(quest.questId) +
                                " without its master");
    return *quest.masterData;
}

std::string QuestBattleState::GetStageName() const { return StageNameText(Master().nameId); }

std::string QuestBattleState::GetInterruptMessage() const {
    return TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_QUEST);
}

DropItemInfoMasterData QuestBattleState::GetDropItemInfoMasterData() const {
    std::optional<DropItemInfoMasterData> row =
        MyDatabase::Require<DropItemInfoMasterTable>().SelectFromPrimaryKey(Master().dropItemInfoId);
    if (!row)
        throw engine::GameError("QuestBattleState: no drop row " + std::to_string(Master().dropItemInfoId));
    // The drop classes come from the quest's level and replace those of the row. The change is
    // made on the local copy that is returned.
    row->equipItemDropClasses = std::string(EquipItemDropClasses(Quest().level));
    return *row;
}

DungeonSubMasterData QuestBattleState::GetDungeonSubMasterData() const {
    const QuestTransactionData& quest = Quest();
    if (!quest.subSpecData)
        throw engine::GameError("QuestBattleState: quest " + std::to_string(quest.questId) +
                                " without its sub data");
    return *quest.subSpecData;
}

std::vector<int> QuestBattleState::GetExceptionMonsterIds() const {
    return StringUtil::ParseNumsArrayStringToIntList(Master().exceptionMonsterIds);
}

bool QuestBattleState::IsSozaiDungeon() const { return Quest().questId == Define::DB_DUNGEON_ID_SOZAI; }

void QuestBattleState::OnEnemyGameover(BattleCtr& c) {
    if (c.IsBossFloor()) {
        c.SetQuestCleared();
        c.StopDoubleGetCountLoop();
        if (engine::GameObject* panel = c.GetBattleFinishPanel()) panel->SetActive(true);
        // The materials dungeon skips this block: no quest reward, coins or reward toast, but the
        // same clear dialog.
        if (!IsSozaiDungeon()) {
            const QuestTransactionData& quest = Quest();
            int64_t coins = 0;
            {
                // Item and coins share one transaction scope, and Commit is reached only when both
                // calls return without throwing. The toast and the coin display follow the commit,
                // so they don't announce a reward that failed to be stored.
                DbTransaction scope;
                DungeonRewardManager::GetItem(quest.rewardKind, quest.rewardId, quest.rewardItemNum,
                                              quest.level);
                coins = StageProgress::AddCoins(Master().rewardCoinNum);
                scope.Commit();
            }
            if (engine::GameObject* mono = c.GetMono()) ToastManager::ShowGetReward(c, *mono);
            c.SetCoin(coins);
        }
        // The callbacks capture the controller and not this state, so they depend on `c` alone
        // being alive when they run.
        c.PostDeley(
            [&c] {
                SimpleDialogBuilder builder;
                builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_QUEST_CLEAR));
                builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_QUEST_CLEAR));
                builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK),
                                          [&c] { c.BackMenu(); });
                // OK is the one way on that is set up here, and it leads back to the menu.
                builder.SetSingleButton(true);
                builder.Show(c.GetViewParent());
            },
            CLEAR_DIALOG_DELAY);
        return;
    }
    // The floor number advances at once, while the restart waits for the start delay plus the
    // enemy's death time.
    c.IncrementFloorNum(false);
    c.PostDeley(
        [&c] {
            // The battle can end during the wait, and then no new floor may start.
            if (c.IsBattleEnded()) return;
            // The party's state is read after the wait, not when the enemy fell: a party that died
            // in between gets a forced game over instead of the next floor.
            if (c.GetPartyActorController().IsAlive()) {
                c.BattleRestart(false);
            } else {
                Referee::Instance().ForceGameover();
            }
        },
        c.GetStartDelay() + EnemyActorController::DEAD_DURATION);
}
