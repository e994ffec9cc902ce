/*
 * Builds quest offers from master rows and stores them as quest transaction rows. Scenario quests
 * take level, floor, boss and duration from a fixed row, while random ones derive level and floor
 * from the player's level and draw the boss from a monster pool. Both routes first remove expired
 * offers, then draw pool and reward, and end in the AddNewQuest overload that writes the row.
 * Unreadable or mismatched master lists surface as engine::GameError carrying the quest id.
 */
#include "model/clock/QuestManager.h"

#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/DateTime.h"
#include "foundation/MyRandom.h"
#include "foundation/StringUtil.h"
#include "model/clock/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// While a resumed clock waits for the server, its time is the moment it stopped; only a clock
// that has never had the server time has none to give.
DateTime Now() {
    TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr || (!clock->IsRun() && clock->GetNowTime() == DateTime::MinValue)) {
        throw engine::GameError("QuestManager: the game clock has no time yet");
    }
    return clock->GetNowTime();
}

// Rethrows a number format error as a GameError that names the quest and the list, since the
// parser sees only the text.
std::vector<int> ParseList(const std::string& text, const char* what, int questId) {
    try {
        return StringUtil::ParseNumsArrayStringToIntList(text);
    } catch (const NumberFormatError&) {
        throw engine::GameError("QuestManager: quest " + std::to_string(questId) + " has an unreadable " +
                                what + " list \"" + text + "\"");
    }
}

template <class T>
const T& Pick(const std::vector<T>& list, int index, const char* what, int questId) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        throw engine::GameError("QuestManager: quest " + std::to_string(questId) + " has no " + what +
                                " at position " + std::to_string(index));
    }
    return list[index];
}

// Whatever index is drawn for an empty list, Pick rejects it, so an empty pool throws. The result
// refers into the list: a caller passing a temporary has to copy the value within the same
// expression, as the pool draws below do.
template <class T>
const T& PickUniform(const std::vector<T>& list, const char* what, int questId) {
    return Pick(list, MyRandom::Get(static_cast<int>(list.size())), what, questId);
}

struct Reward {
    int kind;
    int id;
    int num;
};

// One position drawn over the kinds, read at that position in all three lists.
Reward DrawReward(const QuestMasterData& quest) {
    const std::vector<int> kinds = ParseList(quest.rewardKinds, "reward kind", quest.id);
    const std::vector<int> ids = ParseList(quest.rewardIds, "reward id", quest.id);
    const std::vector<int> nums = ParseList(quest.rewardItemNums, "reward count", quest.id);
    // With kinds 1.4, ids 10.20 and counts 1.5, position 1 gives kind 4, id 20, five pieces. An id
    // or count list too short for the drawn position throws in Pick; entries beyond the length of
    // the kinds are never drawn.
    const int position = MyRandom::Get(static_cast<int>(kinds.size()));
    return {Pick(kinds, position, "reward kind", quest.id), Pick(ids, position, "reward id", quest.id),
            Pick(nums, position, "reward count", quest.id)};
}

// The highest cleared id, not the most recent clear. With nothing cleared it is 0, which is below
// every scenario threshold.
int LastClearedDungeonId() {
    int last = 0;
    for (const DungeonClearTransactionData& row :
         MyDatabase::Require<DungeonClearTransactionTable>().SelectOnlyCleared()) {
        last = std::max(last, row.dungeonId);
    }
    return last;
}

} // namespace

void QuestManager::CheckNewQuest() {
    const int level = MyDatabase::Require<GameTransactionTable>().GetData().level;
    const int dungeonId = LastClearedDungeonId();
    QuestMasterTable& quests = MyDatabase::Require<QuestMasterTable>();
    bool opened = false;
    for (const ScenarioThreshold& threshold : SCENARIO_THRESHOLDS) {
        // Reaching either value is enough. At level 70 with dungeon 9 cleared, the 135/9 entry
        // qualifies through the dungeon and 60/5 through both, so one call can open several
        // quests.
        if (level < threshold.level && dungeonId < threshold.dungeonId) {
            continue;
        }
        std::vector<QuestMasterData> rows =
            quests.SelectFromKindOnlyAliveNpc(KIND_SCENARIO, threshold.questId);
        // Ends the walk instead of skipping the entry: if quest 2002 gives no row, 2001 is not
        // tried either.
        if (rows.empty()) {
            break;
        }
        AddNewQuest(rows.front());
        opened = true;
    }
    // The flag is saved once, however many quests opened; with none opened the user data is left
    // untouched.
    if (opened) {
        UserData::SetExistNewQuestFlg(true);
        UserData::Save();
    }
}

void QuestManager::AddNewQuest(const QuestMasterData& questMasterData) {
    std::optional<QuestFixedMasterData> fixed =
        MyDatabase::Require<QuestFixedMasterTable>().SelectFromPrimaryKey(questMasterData.id);
    if (!fixed) {
        throw engine::GameError("QuestManager: scenario quest " + std::to_string(questMasterData.id) +
                                " has no fixed row");
    }
    // Read once, so start and expiry are measured from the same instant.
    const DateTime now = Now();
    const std::string nowText = now.ToString(TimeManager::TIME_MANAGE_FORMAT);
    const std::string finishText = now.AddHours(fixed->expiration).ToString(TimeManager::TIME_MANAGE_FORMAT);
    MyDatabase::Require<QuestTransactionTable>().RemoveExpiredQuest(nowText);

    // Pool and reward are drawn before the clear row is written, so a bad list throws while the
    // quest is not yet marked as offered.
    const int dungeonSubId =
        PickUniform(ParseList(questMasterData.dungeonSubIds, "monster pool", questMasterData.id),
                    "monster pool", questMasterData.id);
    const Reward reward = DrawReward(questMasterData);

    QuestClearTransactionData clear;
    clear.questId = questMasterData.id;
    // The row records the offer itself; the quest still counts as not cleared.
    clear.clearFlg = false;
    MyDatabase::Require<QuestClearTransactionTable>().Update(clear);

    AddNewQuest(questMasterData.id, fixed->level, fixed->floor, fixed->bossId, dungeonSubId, nowText,
                finishText, reward.kind, reward.id, reward.num);
}

// The dates are stored as the texts passed in, so their format is up to the caller.
void QuestManager::AddNewQuest(int questId, int level, int floor, int bossId, int dungeonSubId,
                               const std::string& occurDate, const std::string& finishDate, int rewardKind,
                               int rewardId, int rewardItemNum) {
    QuestTransactionData data;
    data.questId = questId;
    data.level = level;
    data.floor = floor;
    data.bossId = bossId;
    data.dungeonSubId = dungeonSubId;
    data.occerDate = occurDate;
    data.finishDate = finishDate;
    data.rewardKind = rewardKind;
    data.rewardId = rewardId;
    data.rewardItemNum = rewardItemNum;
    MyDatabase::Require<QuestTransactionTable>().Update(data);
}

void QuestManager::AddNewQuestRandom(int charaLevel, int createNum, const std::string& occurDate,
                                     const std::string& finishDate) {
    // Runs before the count is checked, so expired offers go even when createNum is 0.
    MyDatabase::Require<QuestTransactionTable>().RemoveExpiredQuest(
        Now().ToString(TimeManager::TIME_MANAGE_FORMAT));
    std::vector<QuestMasterData> candidates =
        MyDatabase::Require<QuestMasterTable>().SelectFromKindOnlyAliveNpc(KIND_RANDOM, 0);
    if (createNum <= 0) {
        return;
    }
    DungeonSubMasterTable& subs = MyDatabase::Require<DungeonSubMasterTable>();
    MonsterMasterTable& monsters = MyDatabase::Require<MonsterMasterTable>();
    // Stops early when the candidates run out: asking for 3 with 2 available makes 2. A throw in a
    // later round does not undo rows already written here; TimeManager wraps the call in a
    // DbTransaction for that.
    for (int made = 0; made < createNum && !candidates.empty(); ++made) {
        const int index = MyRandom::Get(static_cast<int>(candidates.size()));
        const QuestMasterData quest = candidates[index];

        const int subId =
            PickUniform(ParseList(quest.dungeonSubIds, "monster pool", quest.id), "monster pool", quest.id);
        std::optional<DungeonSubMasterData> sub = subs.SelectFromPrimaryKey(subId);
        if (!sub) {
            throw engine::GameError("QuestManager: quest " + std::to_string(quest.id) +
                                    " names missing monster pool " + std::to_string(subId));
        }

        // Single precision throughout, as the rules were tuned: 65 % to 95 % of the player level,
        // rounded up.
        const float levelRate = static_cast<float>(MyRandom::Get(31) + 65) / 100.0f;
        // For player level 10 this gives 7 to 10. Rounding up keeps a level 1 player's quests at
        // level 1, where rounding down would give 0.
        const int level = static_cast<int>(std::ceil(levelRate * static_cast<float>(charaLevel)));
        // The third is a whole number: player level 100 gives 33 + 30 = 63, hence floors 51 to 76.
        // At level 600 the base is 230, and a factor of 1.2 would reach 276, so the cap applies.
        const float floorBase = static_cast<float>(charaLevel / 3 + 30);
        const int floor =
            std::min(static_cast<int>(std::ceil(GetVariability() * floorBase)), MAX_RANDOM_FLOOR);

        // The pool sets the allowed kinds, types and class range, and the quest's own exceptions
        // are passed along. If no monster fits, the draw below throws.
        const std::vector<MonsterMasterData> bosses = monsters.SelectFromKindAndType(
            ParseList(sub->kindIds, "pool kind", quest.id), ParseList(sub->typeIds, "pool type", quest.id),
            {}, ParseList(quest.exceptionMonsterIds, "exception monster", quest.id), sub->minClass,
            sub->maxClass);
        const int bossId = PickUniform(bosses, "boss", quest.id).id;
        const Reward reward = DrawReward(quest);

        AddNewQuest(quest.id, level, floor, bossId, subId, occurDate, finishDate, reward.kind, reward.id,
                    reward.num);
        // Removing the drawn row keeps one call from offering the same quest twice; index still
        // points at it because the list has not changed since the draw.
        candidates.erase(candidates.begin() + index);
    }
}

// The draw is shifted before it is scaled: 0 gives 0.8, 20 gives 1.0 and 40 gives 1.2, in steps of
// one hundredth.
float QuestManager::GetVariability() { return 1.0f + static_cast<float>(MyRandom::Get(41) - 20) / 100.0f; }
