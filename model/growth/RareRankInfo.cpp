/*
 * Reads rank-up prices and chances from the fixed tables by current rank, then raises the counts
 * by class. The rank is checked before a table is touched.
 */
#include "model/growth/RareRankInfo.h"

#include <string>

#include "engine/core/GameError.h"
#include "foundation/Decimal.h"
#include "foundation/Define.h"

namespace {

// Indexing a std::array does not check bounds, so both functions that read the tables call this
// first.
void CheckRank(int nowRank) {
    if (nowRank < 0 || nowRank >= RareRankInfo::TABLE_SIZE) {
        throw engine::ArgumentError("RareRankInfo: rank out of table " + std::to_string(nowRank));
    }
}

} // namespace

int RareRankInfo::GetSuccessPercent(int nowRank) {
    CheckRank(nowRank);
    return SUCCESS_PERCENT_TABLE[nowRank];
}

void RareRankInfo::GetNeedMaterialList(int nowRank, int cls, int64_t& mainMaterialNum,
                                       int64_t& subMaterialNum, int64_t& specialMaterialNum) {
    CheckRank(nowRank);
    mainMaterialNum = GetNum(MAIN_TABLE[nowRank], cls);
    subMaterialNum = GetNum(SUB_TABLE[nowRank], cls);
    specialMaterialNum = GetNum(SPECIAL_TABLE[nowRank], cls);
}

// The class raise is rounded up before it is added, so any fraction costs one whole item more.
int64_t RareRankInfo::GetNum(int64_t baseNum, int cls) {
    const Decimal base(baseNum);
    return (base + Decimal::Ceiling(base * (Decimal(cls) * Define::COEF_CLASS))).ToInt64();
}
