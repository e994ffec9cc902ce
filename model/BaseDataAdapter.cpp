/*
 * Answers questions about items through two optional helpers, an exclusion list and a source of
 * next-level data.
 */
#include "model/BaseDataAdapter.h"

#include "foundation/Log.h"
#include "model/BaseData.h"
#include "model/NextLevelSpecInfo.h"
#include "model/NextLevelSpecInfoGetter.h"

#include <algorithm>

bool BaseDataAdapter::IsExclusion(int itemId) const {
    // Without a list, no item is excluded.
    if (mExclusionIdList == nullptr) {
        return false;
    }
    return std::find(mExclusionIdList->begin(), mExclusionIdList->end(), itemId) != mExclusionIdList->end();
}

std::shared_ptr<NextLevelSpecInfo> BaseDataAdapter::GetNextLevelSpecInfo(const BaseData& data) const {
    Log::I("BaseDataAdapter#GetNextLevelSpecInfo");
    // Without a source the result is null, so callers must check it before use.
    if (mNextLevelSpecInfo == nullptr) {
        return nullptr;
    }
    return mNextLevelSpecInfo->GetInfo(data);
}
