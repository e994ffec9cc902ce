#include "battle/modes/QuestBattleState.h"

#include <array>
#include <utility>

#include "battle/modes/ModeTexts.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/MyDatabase.h"
#include "engine/core/GameObject.h"
#include "data/tables/master/QuestMasterTable.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/combat/Referee.h"

namespace {

// By the lowest quest level each row applies from.
constexpr std::array<std::pair<int, std::string_view>, 36> DROP_CLASSES{{
    {0, "1.1.1.1.1.1.1.1.1.1.1.1.2.2.3"},
    {7, "1.1.1.1.1.1.1.1.1.2.2.2.3"},
    {15, "1.1.1.2.2.2.3"},
    {25, "1.2.2.3"},
    {39, "2.2.3.3.4"},
    {55, "2.3.3.4.4.5"},
    {75, "3.4.5"},
    {97, "3.4.4.5.5.6"},
    {123, "4.4.5.5.6.6.7"},
    {151, "4.5.5.6.6.7.7.8"},
    {183, "5.6.7.8"},
    {217, "5.6.6.7.7.8.8.9"},
    {255, "6.6.7.7.8.8.9.9.10"},
    {295, "6.7.7.8.8.9.9.10.10.11"},
    {339, "7.8.9.10.11"},
    {385, "7.8.8.9.9.10.10.11.11.12"},
    {435, "8.8.9.9.10.10.11.11.12.12.13"},
    {487, "8.9.9.10.10.11.11.12.12.13.13.14"},
    {543, "9.10.11.12.13.14"},
    {601, "10.10.11.11.12.12.13.13.14.14.15"},
    {663, "10.11.11.12.12.13.13.14.14.15.15.16"},
    {727, "11.11.12.12.13.13.14.14.15.15.16.16.17"},
    {795, "12.13.14.15.16.17"},
    {865, "13.13.14.14.15.15.16.16.17.17.18"},
    {939, "13.14.14.15.15.16.16.17.17.18.18.19"},
    {1015, "14.14.15.15.16.16.17.17.18.18.19.19.20"},
    {1095, "15.16.17.18.19.20"},
    {1177, "16.16.17.17.18.18.19.19.20.20.21"},
    {1263, "16.17.17.18.18.19.19.20.20.21.21.22"},
    {1351, "17.17.18.18.19.19.20.20.21.21.22.22.23"},
    {1443, "18.19.20.21.22.23"},
    {1537, "19.19.20.20.21.21.22.22.23.23.24"},
    {1635, "19.20.20.21.21.22.22.23.23.24.24.25"},
    {1735, "20.20.21.21.22.22.23.23.24.24.25.25.26"},
    {1839, "21.22.23.24.25.26"},
    {1945, "21.21.21.22.22.22.23.23.23.24.24.24.25.25.25.26.26.26.27"},
}};

} // namespace

std::string_view QuestBattleState::EquipItemDropClasses(int questLevel) {
    std::string_view classes = DROP_CLASSES.front().second;
    for (const auto& [from, list] : DROP_CLASSES) {
        if (from > questLevel) break;
        classes = list;
    }
    return classes;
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
        c.StopDoubleGetCountLoop();
        if (engine::GameObject* panel = c.GetBattleFinishPanel()) panel->SetActive(true);
        c.PostDeley([&c] { c.BackMenu(); }, 1.2f);
        return;
    }
    c.IncrementFloorNum(false);
    c.PostDeley(
        [&c] {
            if (c.GetPartyActorController().IsAlive()) {
                c.BattleRestart(false);
            } else {
                Referee::Instance().ForceGameover();
            }
        },
        c.GetStartDelay() + EnemyActorController::DEAD_DURATION);
}
