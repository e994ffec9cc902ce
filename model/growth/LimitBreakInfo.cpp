#include "model/growth/LimitBreakInfo.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Decimal.h"
#include "foundation/Define.h"

namespace {

const Decimal GROWTH = Decimal::FromParts(2, 1, false);
constexpr double SPECIAL_BASE = 1.2;
const Decimal INT64_LIMIT(std::numeric_limits<int64_t>::max());

} // namespace

int LimitBreakInfo::GetSuccessPercent(int) { return 10000; }

void LimitBreakInfo::GetNeedMaterialList(int nowLimit, int cls, int64_t& mainMaterialNum,
                                         int64_t& subMaterialNum, int64_t& specialMaterialNum) {
    mainMaterialNum = GetNum(MAIN_BASE_NUM, nowLimit, cls);
    subMaterialNum = GetNum(SUB_BASE_NUM, nowLimit, cls);
    specialMaterialNum = GetSpecialNum(nowLimit, cls);
}

int64_t LimitBreakInfo::GetNum(int64_t baseNum, int nowLimit, int cls) {
    Decimal num(baseNum);
    // Every break rounds its own 20 % up, so this is not base · 1.2^limit. The count only grows,
    // so leaving the 64-bit range once settles the answer and keeps the decimal from overflowing.
    for (int i = 0; i < nowLimit && !num.IsZero(); ++i) {
        num += Decimal::Ceiling(num * GROWTH);
        if (num > INT64_LIMIT) {
            return Define::MAX_ITEM_NUM;
        }
    }
    const Decimal classRaise = Decimal::Ceiling(num * (Decimal(cls) * Define::COEF_CLASS));
    const Decimal result = num + classRaise;
    if (result > INT64_LIMIT) {
        return Define::MAX_ITEM_NUM;
    }
    return result.ToInt64();
}

int64_t LimitBreakInfo::GetSpecialNum(int nowLimit, int cls) {
    const double power = std::pow(SPECIAL_BASE, static_cast<double>(nowLimit) + 1.0);
    // 2^63: at or past it the count no longer fits (and nowLimit is far past any real item).
    if (!(power < 0x1p63)) {
        return Define::MAX_ITEM_NUM;
    }
    const Decimal p = Decimal::FromDouble(power);
    const Decimal result = Decimal::Ceiling(p + p * (Decimal(cls) * Define::COEF_CLASS));
    if (result > INT64_LIMIT) {
        return Define::MAX_ITEM_NUM;
    }
    return result.ToInt64();
}
