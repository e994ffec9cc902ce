/*
 * Works out the material counts and the success chance of one level-up. Three tables indexed by
 * the current level are built on first use and then shared by later calls. A count is looked up in
 * its table and then raised for limit breaks and class in GetNum. The growth tables are computed
 * in whole numbers, so no floating-point error can tip a count over to the next integer.
 */
#include "model/growth/LevelUpInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "foundation/Decimal.h"
#include "foundation/Define.h"

namespace {

// ceil(factor · 1.08^n) taken exactly: 1.08 = 27/25, so the value is factor · 27^n / 25^n. The
// numbers pass any machine width long before n = 99, hence the little base-10^9 big integer.
int64_t CeilGrowth(uint32_t factor, int n) {
    // Each limb holds nine decimal digits, lowest limb first. limb * 27 + carry stays below 27 *
    // 10^9, well inside 64 bits.
    constexpr uint64_t LIMB = 1000000000;
    std::vector<uint64_t> limbs{factor};
    for (int i = 0; i < n; ++i) {
        uint64_t carry = 0;
        for (auto& limb : limbs) {
            const uint64_t v = limb * 27 + carry;
            limb = v % LIMB;
            carry = v / LIMB;
        }
        // The carry is at most 26, so one new limb always takes it.
        if (carry != 0) {
            limbs.push_back(carry);
        }
    }
    // Flooring after each division by 25 ends at the same quotient as one division by 25^n, and a
    // remainder in any round means the exact value is not whole. For factor 10 and n = 1, 270 / 25
    // is 10 remainder 20, so the result is 11.
    bool inexact = false;
    for (int i = 0; i < n; ++i) {
        uint64_t remainder = 0;
        // Long division runs from the highest limb down, because each remainder carries into the
        // limb below.
        for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
            const uint64_t v = remainder * LIMB + *it;
            *it = v / 25;
            remainder = v % 25;
        }
        inexact = inexact || remainder != 0;
        while (limbs.size() > 1 && limbs.back() == 0) {
            limbs.pop_back();
        }
    }
    int64_t value = 0;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        value = value * static_cast<int64_t>(LIMB) + static_cast<int64_t>(*it);
    }
    return value + (inexact ? 1 : 0);
}

LevelUpInfo::Table BuildGrowthTable(uint32_t factor) {
    LevelUpInfo::Table table{};
    for (int n = 0; n < LevelUpInfo::TABLE_SIZE; ++n) {
        table[n] = CeilGrowth(factor, n);
    }
    return table;
}

LevelUpInfo::Table BuildSpecialTable() {
    // One more special item every eleven levels, never more than nine.
    LevelUpInfo::Table table{};
    for (int n = 0; n < LevelUpInfo::TABLE_SIZE; ++n) {
        // Levels 0 to 10 give 1, 11 to 21 give 2 and 88 to 98 give 9; only level 99, which would
        // give 10, meets the cap.
        table[n] = std::min(9, n / 11 + 1);
    }
    return table;
}

int64_t At(const LevelUpInfo::Table& table, int nowLevel) {
    // Indexing a std::array does not check bounds, so a bad level has to stop here.
    if (nowLevel < 0 || nowLevel >= LevelUpInfo::TABLE_SIZE) {
        throw engine::ArgumentError("LevelUpInfo: level out of table " + std::to_string(nowLevel));
    }
    return table[nowLevel];
}

} // namespace

const LevelUpInfo::Table& LevelUpInfo::MAIN_TABLE() {
    static const Table table = BuildGrowthTable(10);
    return table;
}

const LevelUpInfo::Table& LevelUpInfo::SUB_TABLE() {
    static const Table table = BuildGrowthTable(7);
    return table;
}

const LevelUpInfo::Table& LevelUpInfo::SPECIAL_TABLE() {
    static const Table table = BuildSpecialTable();
    return table;
}

// Level 0 gives 10000 and level 99 gives 7030, or 70.3 %. The level is not checked here.
int LevelUpInfo::GetSuccessPercent(int nowLevel) { return 10000 - 30 * nowLevel; }

void LevelUpInfo::GetNeedMaterialList(int nowLevel, int nowLimit, int cls, int64_t& mainMaterialNum,
                                      int64_t& subMaterialNum, int64_t& specialMaterialNum) {
    // A level outside the tables throws on this first lookup, before any output has been written.
    mainMaterialNum = GetNum(At(MAIN_TABLE(), nowLevel), nowLimit, cls);
    subMaterialNum = GetNum(At(SUB_TABLE(), nowLevel), nowLimit, cls);
    specialMaterialNum = GetNum(At(SPECIAL_TABLE(), nowLevel), nowLimit, cls);
}

// Both raises are taken from the base count and then added, so limit breaks and class do not
// compound each other.
int64_t LevelUpInfo::GetNum(int64_t baseNum, int nowLimit, int cls) {
    const Decimal base(baseNum);
    const Decimal limitCoef = Decimal(nowLimit) * Define::COEF_LIMIT;
    const Decimal classCoef = Decimal(cls) * Define::COEF_CLASS;
    // Each raise is rounded up on its own: base 1 with one limit break and class 1 costs 3.
    const Decimal limitRaise = Decimal::Ceiling(base * limitCoef);
    const Decimal classRaise = Decimal::Ceiling(base * classCoef);
    return (base + limitRaise + classRaise).ToInt64();
}
