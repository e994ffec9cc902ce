#pragma once

#include <array>
#include <cstdint>

// Prices one level-up step: main and sub element materials and the special power-up item,
// by the item's current level, grown with its limit breaks and class.
class LevelUpInfo {
public:
    static constexpr int TABLE_SIZE = 100;
    using Table = std::array<int64_t, TABLE_SIZE>;

    static const Table& MAIN_TABLE();
    static const Table& SUB_TABLE();
    static const Table& SPECIAL_TABLE();

    // Hundredths of a percent.
    static int GetSuccessPercent(int nowLevel);

    // nowLevel must be 0 to 99; anything else throws engine::ArgumentError.
    static void GetNeedMaterialList(int nowLevel, int nowLimit, int cls, int64_t& mainMaterialNum,
                                    int64_t& subMaterialNum, int64_t& specialMaterialNum);

    static int64_t GetNum(int64_t baseNum, int nowLimit, int cls);
};
