#include "model/growth/SellPrice.h"

namespace {

const Decimal HALF = Decimal::FromParts(5, 1, false);
const Decimal PER_RANK = Decimal::FromParts(1, 1, false);
const Decimal PER_LEVEL = Decimal::FromParts(3, 3, false);
const Decimal PER_GRADE = Decimal::FromParts(1, 2, false);
// A limit break is worth a full round of levels, 0 to 100.
constexpr int64_t LEVELS_PER_LIMIT = 101;

} // namespace

int64_t SellPrice::Get(int basePrice, int rank, int level, int levelLimit, int gradeValue,
                       const Decimal& coef) {
    const Decimal a = Decimal(basePrice) * HALF;
    const Decimal b = Decimal::One + PER_RANK * rank;
    // Summed in 64 bits so that no limit-break count can wrap the level sum.
    const int64_t levels = static_cast<int64_t>(level) + LEVELS_PER_LIMIT * levelLimit;
    const Decimal c = Decimal::One + PER_LEVEL * levels;
    const Decimal d = Decimal::One + PER_GRADE * gradeValue;
    return Decimal::Ceiling(a * b * c * d * coef).ToInt64();
}
