#pragma once

#include <cstdint>
#include <span>

class AbstractBaseCtr;
class MyDatabase;

// The fixed reward of each tutorial step, written at once; the scene controller's header shows
// the new coins, level and experience. Every granted item must already have its stock row.
class TutorialReward {
public:
    struct Grant {
        int itemId;
        int64_t num;
    };

    static constexpr int TUTORIAL3_EXP = 20;

    // The stock grants of a step in the order they are written, and the count every element
    // material grows by (0: none).
    static std::span<const Grant> GetItems(int step);
    static int64_t GetMaterials(int step);

    static void GetTutorial1(AbstractBaseCtr& parent);
    static void GetTutorial2(AbstractBaseCtr& parent);
    static void GetTutorial3(AbstractBaseCtr& parent);
    static void GetTutorial4(AbstractBaseCtr& parent);
    static void GetTutorial5(AbstractBaseCtr& parent);
    // The reward of step 1 to 5 by its number.
    static void GetTutorial(int step, AbstractBaseCtr& parent);

    // 20 experience with as many level-ups as it covers.
    static void GetExp(AbstractBaseCtr& parent, MyDatabase& db);

    // The end bonus: +5000 of each element material and +50 gold coins.
    static constexpr int64_t FINISH_MATERIALS = 5000;
    static constexpr int64_t FINISH_COINS = 50;
    static void GetFinishBonus(AbstractBaseCtr& parent);
};
