#include "model/growth/LevelManager.h"

#include <array>
#include <limits>

#include "foundation/Decimal.h"
#include "foundation/Define.h"

namespace {

const Decimal DECAY = Decimal::FromParts(99, 2, false);
const Decimal COEF_FLOOR = Decimal::FromParts(2, 2, false);
const Decimal GROWTH = Decimal::FromParts(15, 2, false);
const Decimal INT64_LIMIT(std::numeric_limits<int64_t>::max());

constexpr int64_t FIRST_EXP = 10;
constexpr int64_t EXP_PER_LEVEL = 10;

// The coefficient falls by 1 % a level until it is no longer above 0.02 and stays there. It does
// not depend on e, so its 391 values are worked out once and every walk reads them.
constexpr int DECAY_STEPS = 390;

const std::array<Decimal, DECAY_STEPS + 1>& Coefficients() {
    static const auto table = [] {
        std::array<Decimal, DECAY_STEPS + 1> values{};
        Decimal c = Decimal::One;
        values[0] = c;
        for (int k = 1; k <= DECAY_STEPS; ++k) {
            if (c > COEF_FLOOR) {
                c *= DECAY;
            }
            values[k] = c;
        }
        return values;
    }();
    return table;
}

// A walk up the curve: e is the growing part of the need, rounded at every level before the next
// level uses it.
class CurveWalk {
public:
    int Steps() const { return mSteps; }
    int64_t E() const { return mE; }
    bool Fits() const { return mFits; }

    // False once e has left the 64-bit range; e only grows, so that is final.
    bool Step() {
        if (!mFits) {
            return false;
        }
        const auto& coefficients = Coefficients();
        ++mSteps;
        const Decimal& c = coefficients[mSteps < DECAY_STEPS ? mSteps : DECAY_STEPS];
        const Decimal e(mE);
        const Decimal t = (e * c) * GROWTH;
        const Decimal next = Decimal::Round(e + t);
        if (next > INT64_LIMIT) {
            mFits = false;
            return false;
        }
        mE = next.ToInt64();
        return true;
    }

private:
    int mSteps = 0;
    int64_t mE = FIRST_EXP;
    bool mFits = true;
};

// Where the last GetNextLevelExp walk stopped. A level-up asks for the next level right after the
// current one, so a higher level goes on from here instead of climbing the whole curve again.
CurveWalk sLastWalk;

int64_t NeedOf(const CurveWalk& walk, int nowLevel) {
    int64_t need = 0;
    if (!walk.Fits() ||
        __builtin_add_overflow(walk.E(), EXP_PER_LEVEL * (static_cast<int64_t>(nowLevel) - 1), &need)) {
        return Define::MAX_EXP_NUM;
    }
    return need;
}

} // namespace

bool LevelManager::IsLevelCap(int nowLevel) { return nowLevel >= PLAYER_LEVEL_CAP; }

int64_t LevelManager::GetNextLevelExp(int nowLevel) {
    if (nowLevel == sNowLevel) {
        return sNextExp;
    }
    sNowLevel = nowLevel;
    const int steps = nowLevel - 1;
    if (steps < sLastWalk.Steps()) {
        sLastWalk = CurveWalk();
    }
    while (sLastWalk.Steps() < steps && sLastWalk.Step()) {}
    sNextExp = NeedOf(sLastWalk, nowLevel);
    return sNextExp;
}

int64_t LevelManager::GetTotalExp(int nowLevel) {
    if (nowLevel <= 1) {
        return 0;
    }
    CurveWalk walk;
    int64_t total = FIRST_EXP;
    for (int i = 1; i <= nowLevel - 2; ++i) {
        int64_t need = 0;
        if (!walk.Step() || __builtin_add_overflow(walk.E(), EXP_PER_LEVEL * i, &need) ||
            __builtin_add_overflow(total, need, &total)) {
            return Define::MAX_EXP_NUM;
        }
    }
    return total;
}
