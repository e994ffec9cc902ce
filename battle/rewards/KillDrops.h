#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Status.h"
#include "data/tables/master/DropItemInfoMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"

class KillRewardHost;

// The drop chances of the stage being fought.
struct KillDropRates {
    int equipItemDropRate = 0;
    std::vector<int> equipItemDropClasses;
    std::vector<int> elementMaterialDropRates;
    int elementMaterialDropTotalRate = 0;
    int elementMaterialDropNum = 0;
    int powerUpItemDropRate = 0;

    // The element count of one drop is the battle's rule for the stage's enemy level.
    static KillDropRates From(const DropItemInfoMasterData& info, int enemyLevel, bool isSozaiDungeon);
};

// What a kill drops besides experience: element materials, a piece of equipment (or its sale
// when the list is full), power-up items.
class KillDrops {
public:
    struct Context {
        bool isDoubleGet = false;
        bool isAutSell = false;
        // The boss of the materials dungeon always gives five power-up items.
        bool isSozaiBossFloor = false;
    };

    static constexpr std::array<int, 4> RANK_WEIGHTS{6750, 2000, 1125, 125};
    static constexpr int LEVEL_NUM = 21;
    static constexpr int LEVEL_WEIGHT_TOTAL = 11550;
    static constexpr int BASE_OPTION_RATE = 2500;
    static constexpr int NICKNAME_MAX_DRAW = 1499;
    static constexpr int MAX_ELEMENT_ICONS = 10;
    static constexpr int SOZAI_BOSS_DRAWS = 5;
    // Item 5 never drops; item 2 is the common one.
    static constexpr std::array<int, 35> POWER_UP_POOL{1, 2, 2, 2, 2, 2, 2, 2,  2,  2,  2, 2,
                                                       2, 2, 2, 2, 2, 2, 2, 2,  2,  3,  4, 6,
                                                       6, 7, 8, 9, 9, 9, 9, 10, 11, 11, 11};
    static constexpr float AUTO_SELL_COEF = 0.5f;

    static void DropCheck(const KillDropRates& rates, const Status& partyStatus, const Context& context,
                          KillRewardHost& host);

    // The jittered element count of one drop with the party's bonus, never below 0.
    static int GetDropNum(int elementMaterialDropNum, const Status& partyStatus);

    static void DropElementMaterial(const KillDropRates& rates, const Status& partyStatus,
                                    const Context& context, KillRewardHost& host);
    static void DropEquipItem(const KillDropRates& rates, const Status& partyStatus, const Context& context,
                              KillRewardHost& host);
    static void DropPowerUpItems(const KillDropRates& rates, const Context& context, KillRewardHost& host);
    // One item of the pool, counted and written at once; nullopt (with a log line) when the
    // drawn item has no stock row.
    static std::optional<ExpandableItemTransactionData> DropSpecialPowerUpMaterial(bool isDoubleGet,
                                                                                   KillRewardHost& host);

    // Draws against the fixed weights: the first entry whose running sum exceeds the draw.
    static int RankOfDraw(int draw);
    static int LevelOfDraw(int draw);
    static int LevelWeight(int level) { return 1000 - 45 * level; }

    // The break and the indentation that line an option up under the item name in the toast.
    static std::string OptionLinePrefix(int kind);
    // The toast text of a new piece and its number of option lines.
    static std::pair<std::string, int> EquipToast(const EquipItemTransactionData& record);
    // Sells a piece that found no room for element materials, straight into the footer counts.
    static void AutoSell(const EquipItemTransactionData& record);
};
