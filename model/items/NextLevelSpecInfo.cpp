/*
 * Prepares a power-up step on a copy of the item, leaving the original untouched, and draws its
 * outcome on request.
 */
#include "model/items/NextLevelSpecInfo.h"

#include "foundation/MyRandom.h"
#include "model/items/BaseData.h"

NextLevelSpecInfo::NextLevelSpecInfo(const BaseData& data, int rareRank, int level, int levelLimit, int grade,
                                     int gradeValue, int successPercent,
                                     std::optional<std::vector<IdAndNumPair>> needMaterialList)
    : mData(data.Copy(rareRank, level, levelLimit, grade, gradeValue)),
      mNeedMaterialList(std::move(needMaterialList)),
      mSuccessPercent(successPercent) {}

float NextLevelSpecInfo::GetSuccessPercent() const { return static_cast<float>(mSuccessPercent) / 100.0f; }

// Each call draws anew, so call it once per attempt and keep the result. With 2500, draws below
// 2500 succeed.
bool NextLevelSpecInfo::IsSuccess() const { return MyRandom::Get(10000) < mSuccessPercent; }
