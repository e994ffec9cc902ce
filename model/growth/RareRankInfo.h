#pragma once

#include <array>
#include <cstdint>

// Prices a rank-up by the item's current rank and class, with its chance of success.
class RareRankInfo {
public:
    static constexpr int TABLE_SIZE = 4;
    using Table = std::array<int64_t, TABLE_SIZE>;

    static constexpr Table MAIN_TABLE{5000, 25000, 125000, 0};
    static constexpr Table SUB_TABLE{3500, 17500, 87500, 0};
    static constexpr Table SPECIAL_TABLE{5, 25, 125, 0};
    static constexpr std::array<int, TABLE_SIZE> SUCCESS_PERCENT_TABLE{9000, 6500, 4000, 0};

    // nowRank must be 0 to 3; anything else throws engine::ArgumentError.
    static int GetSuccessPercent(int nowRank);

    static void GetNeedMaterialList(int nowRank, int cls, int64_t& mainMaterialNum, int64_t& subMaterialNum,
                                    int64_t& specialMaterialNum);

    static int64_t GetNum(int64_t baseNum, int cls);
};
