#pragma once

#include <cstdint>

// Prices a limit break: an item at the level cap goes back to level 0 with one more break.
// Counts that would leave the 64-bit range are the stock cap Define::MAX_ITEM_NUM instead.
class LimitBreakInfo {
public:
    static constexpr int64_t MAIN_BASE_NUM = 25000;
    static constexpr int64_t SUB_BASE_NUM = 17500;

    // Always certain; the argument is not used.
    static int GetSuccessPercent(int nowLevel);

    static void GetNeedMaterialList(int nowLimit, int cls, int64_t& mainMaterialNum, int64_t& subMaterialNum,
                                    int64_t& specialMaterialNum);

    static int64_t GetNum(int64_t baseNum, int nowLimit, int cls);
    static int64_t GetSpecialNum(int nowLimit, int cls);
};
