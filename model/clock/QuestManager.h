#pragma once

#include <array>
#include <string>

class QuestMasterData;

// Turns quest master rows into offers. Scenario quests open when the player reaches a level or
// clears a dungeon; random quests are rolled, three per 8-hour band, when the game clock asks.
// Times come from the game clock, which must have had the server time (engine::GameError otherwise).
class QuestManager {
public:
    static constexpr int KIND_RANDOM = 1;
    static constexpr int KIND_SCENARIO = 2;

    struct ScenarioThreshold {
        int level;
        int dungeonId;
        int questId;
    };
    // Walked from the highest threshold down.
    static constexpr std::array<ScenarioThreshold, 12> SCENARIO_THRESHOLDS{{
        {2000, 36, 2012},
        {1580, 32, 2011},
        {1290, 29, 2010},
        {1030, 26, 2009},
        {810, 23, 2008},
        {620, 20, 2007},
        {460, 17, 2006},
        {330, 14, 2005},
        {220, 11, 2004},
        {135, 9, 2003},
        {60, 5, 2002},
        {35, 4, 2001},
    }};
    // Random quests: the boss floor never goes past this.
    static constexpr int MAX_RANDOM_FLOOR = 250;

    // Opens the scenario quests the player qualifies for, down to the first qualifying one that
    // cannot be opened (already offered or cleared, or its giver gone); sets and saves the
    // new-quest flag when one opened.
    static void CheckNewQuest();
    // Opens one scenario quest: it expires after its fixed expiration and is never offered again.
    static void AddNewQuest(const QuestMasterData& questMasterData);
    // Writes one offer row.
    static void AddNewQuest(int questId, int level, int floor, int bossId, int dungeonSubId,
                            const std::string& occurDate, const std::string& finishDate, int rewardKind,
                            int rewardId, int rewardItemNum);
    // Rolls up to createNum random quests, each quest id at most once.
    static void AddNewQuestRandom(int charaLevel, int createNum, const std::string& occurDate,
                                  const std::string& finishDate);
    // The random quests' floor factor, 0.8 to 1.2.
    static float GetVariability();
};
