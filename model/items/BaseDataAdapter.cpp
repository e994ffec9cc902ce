/*
 * Answers whether an item id is left out of a listing and what an item's next power-up step is.
 * Both answers rest on pointers lent by the screen: a missing list excludes nothing, a missing
 * rule yields nullptr.
 */
#include "model/items/BaseDataAdapter.h"

#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/NextLevelSpecInfoGetter.h"

#include <algorithm>

bool BaseDataAdapter::IsExclusion(int itemId) const {
    if (mExclusionIdList == nullptr) {
        return false;
    }
    return std::find(mExclusionIdList->begin(), mExclusionIdList->end(), itemId) != mExclusionIdList->end();
}

std::shared_ptr<NextLevelSpecInfo> BaseDataAdapter::GetNextLevelSpecInfo(const BaseData& data) const {
    Log::I("BaseDataAdapter#GetNextLevelSpecInfo");
    if (mNextLevelSpecInfo == nullptr) {
        return nullptr;
    }
    return mNextLevelSpecInfo->GetInfo(data);
}
